/*
 * Paints one horizontal bar per pixel row, scaled so that the largest count fills the width: Show
 * stores the counts and asks for a repaint, and paintEvent works out the lengths from them.
 */
#include "history-view/FlickerBars.h"

#include <QPainter>
#include <algorithm>

namespace qx4 {

namespace {
const QColor kBar(200, 120, 0);
}  // namespace

FlickerBars::FlickerBars(QWidget* parent) : QWidget(parent) {
  setFixedWidth(72);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FlickerBars::Show(std::vector<std::uint32_t> newCounts) {
  counts = std::move(newCounts);
  update();
}

// Rows map to beams as in the picture, so a bar stands beside its beam.
void FlickerBars::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QColor(160, 160, 160));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  const int beams = static_cast<int>(counts.size());
  if (beams == 0) return;
  const std::uint32_t most = *std::max_element(counts.begin(), counts.end());
  if (most == 0) return;
  const int h = height();
  const int w = width() - 2;
  for (int y = 0; y < h; ++y) {
    const int beam = beams - 1 - y * beams / h;
    const std::uint32_t c = counts[static_cast<std::size_t>(beam)];
    if (c == 0) continue;
    // The product is taken in 64 bits because w * c can pass 32. With w = 70, a count of 1 against
    // 1000 gives 0, raised to 1 so it still shows.
    const int length = std::max(1, static_cast<int>(static_cast<std::uint64_t>(w) * c / most));
    p.fillRect(1, y, length, 1, kBar);
  }
}

}  // namespace qx4
