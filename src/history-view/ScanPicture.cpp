#include "history-view/ScanPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <utility>
#include <vector>

namespace qx4 {

namespace {
constexpr QRgb kDark = 0xFF000000;
constexpr QRgb kLight = 0xFFFFFFFF;
constexpr QRgb kEmpty = 0xFFD8D8D8;  // no array there (yet)
constexpr int kWheelNotch = 120;
constexpr int kLongStep = 10;
constexpr int kCursorArm = 4;
}  // namespace

ScanPicture::ScanPicture(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 120);
}

void ScanPicture::Show(const ScanHistory& h, const HistoryAxis& a) {
  history = &h;
  axis = a;
  Compose();
  update();
}

int ScanPicture::BeamAt(int y) const {
  const int beams = history ? history->BeamCount() : 0;
  if (beams <= 0 || y < 0 || y >= height()) return 0;
  return beams - y * beams / height();
}

// Each column is the union of the arrays it holds: an object seen by any of
// them stays visible when zoomed out.
void ScanPicture::Compose() {
  const QSize size = this->size();
  if (image.size() != size) image = QImage(size, QImage::Format_RGB32);
  image.fill(kEmpty);
  if (history == nullptr || history->BeamCount() <= 0 || size.isEmpty()) return;
  const std::uint64_t heldFrom = history->ArraysAdded() - history->ArrayCount();
  // Row y shows beams [low, high): with fewer rows than beams, a row holds several.
  const int beams = history->BeamCount();
  const int h = size.height();
  std::vector<std::pair<int, int>> rows(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    const int high = beams - y * beams / h;
    rows[static_cast<std::size_t>(y)] = {std::min(beams - (y + 1) * beams / h, high - 1), high};
  }
  for (int x = 0; x < size.width(); ++x) {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (!axis.EntriesAt(x, first, last)) continue;
    PackedBeams column;
    for (std::uint64_t i = first; i < last; ++i) {
      const PackedBeams& b = history->Array(static_cast<std::size_t>(i - heldFrom)).beams;
      for (std::size_t w = 0; w < column.words.size(); ++w) column.words[w] |= b.words[w];
    }
    for (int y = 0; y < h; ++y) {
      const auto [low, high] = rows[static_cast<std::size_t>(y)];
      bool dark = false;
      for (int k = low; k < high && !dark; ++k) dark = column.IsDark(k);
      reinterpret_cast<QRgb*>(image.scanLine(y))[x] = dark ? kDark : kLight;
    }
  }
}

void ScanPicture::paintEvent(QPaintEvent*) {
  if (image.size() != size()) Compose();
  QPainter painter(this);
  painter.drawImage(rect(), image);
  if (!hasFocus() || !HasKeyCursor()) return;
  // A cross of the highlight colour where the readout reads.
  painter.setPen(palette().color(QPalette::Highlight));
  const QPoint c = keyCursor;
  painter.drawLine(c.x() - kCursorArm, c.y(), c.x() + kCursorArm, c.y());
  painter.drawLine(c.x(), c.y() - kCursorArm, c.x(), c.y() + kCursorArm);
}

void ScanPicture::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // The keys go on from where the pointer was.
  if (HasKeyCursor()) {
    keyCursor = p;
    update();
  }
  emit PointerMoved(p.x(), p.y());
}

void ScanPicture::leaveEvent(QEvent*) {
  emit PointerMoved(-1, -1);
}

void ScanPicture::wheelEvent(QWheelEvent* event) {
  wheelRemainder += event->angleDelta().y();
  const int steps = wheelRemainder / kWheelNotch;
  wheelRemainder -= steps * kWheelNotch;
  if (steps != 0) emit ZoomRequested(steps);
  event->accept();
}

}  // namespace qx4

namespace qx4 {

void ScanPicture::keyPressEvent(QKeyEvent* event) {
  // One column (with Shift, kLongStep) left or right, one beam up or down.
  const int column = event->modifiers() & Qt::ShiftModifier ? kLongStep : 1;
  int dx = 0;
  int dy = 0;
  switch (event->key()) {
    case Qt::Key_Plus:
      emit ZoomRequested(1);
      return;
    case Qt::Key_Minus:
      emit ZoomRequested(-1);
      return;
    case Qt::Key_Left:
      dx = -column;
      break;
    case Qt::Key_Right:
      dx = column;
      break;
    case Qt::Key_Up:
      dy = -1;
      break;
    case Qt::Key_Down:
      dy = 1;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // The first key puts the cursor on the newest column, halfway up.
  if (!HasKeyCursor()) {
    keyCursor = {width() - 1, height() / 2};
  } else {
    int y = keyCursor.y();
    const int beam = BeamAt(y);
    while (dy != 0 && y + dy >= 0 && y + dy < height()) {
      y += dy;
      if (BeamAt(y) != beam) break;
    }
    keyCursor = {std::clamp(keyCursor.x() + dx, 0, width() - 1), y};
  }
  update();
  emit PointerMoved(keyCursor.x(), keyCursor.y());
}

}  // namespace qx4
