#include "history-view/TrendPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace qx4 {

namespace {
const QColor kLineColours[2] = {QColor(0, 128, 0), QColor(192, 0, 0)};
constexpr int kMargin = 2;
constexpr int kTickLength = 6;
}  // namespace

TrendPlot::TrendPlot(QWidget* parent) : QWidget(parent) {
  setMinimumHeight(90);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TrendPlot::Show(std::vector<int> values1, std::vector<int> values2, int topValue,
                     const QString& name1, const QString& name2) {
  values[0] = std::move(values1);
  values[1] = std::move(values2);
  top = std::max(topValue, 1);
  names[0] = name1;
  names[1] = name2;
  update();
}

void TrendPlot::ShowTicks(std::vector<Tick> newTicks) {
  ticks = std::move(newTicks);
  update();
}

void TrendPlot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QColor(160, 160, 160));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  const int h = height() - 2 * kMargin;
  for (int line = 0; line < 2; ++line) {
    QPainterPath path;
    bool open = false;
    const std::vector<int>& v = values[line];
    for (std::size_t x = 0; x < v.size(); ++x) {
      if (v[x] == kNoValue) {
        open = false;
        continue;
      }
      const double y = kMargin + h - 1 - static_cast<double>(v[x]) * (h - 1) / top;
      const QPointF point(static_cast<double>(x) + 0.5, y);
      if (open) {
        path.lineTo(point);
      } else {
        path.moveTo(point);
        path.lineTo(point + QPointF(0.5, 0));
      }
      open = true;
    }
    p.setPen(QPen(kLineColours[line], 1));
    p.drawPath(path);
  }
  // The time axis: a short mark on the bottom edge, its seconds left of it.
  const QFontMetrics metrics(font());
  p.setPen(QColor(96, 96, 96));
  for (const Tick& t : ticks) {
    p.drawLine(t.x, height() - 1 - kTickLength, t.x, height() - 1);
    // On white, so that the lines do not cross the figures.
    const int w = metrics.horizontalAdvance(t.text);
    const QRect box(t.x - w - 3, height() - 3 - metrics.ascent(), w + 2, metrics.ascent() + 1);
    // Cut by the left edge, "35.9 s" would read as another time, "9 s".
    if (box.left() < 1) continue;
    p.fillRect(box, Qt::white);
    p.drawText(t.x - w - 2, height() - 3, t.text);
  }
  // The legend, each name in its line's colour.
  int x = 6;
  for (int line = 0; line < 2; ++line) {
    if (names[line].isEmpty()) continue;
    p.setPen(kLineColours[line]);
    const QString label = QStringLiteral("\u2014 ") + names[line];
    p.fillRect(QRect(x - 1, 4, metrics.horizontalAdvance(label) + 2, metrics.height()), Qt::white);
    p.drawText(x, 4 + metrics.ascent(), label);
    x += metrics.horizontalAdvance(label) + 12;
  }
}

}  // namespace qx4
