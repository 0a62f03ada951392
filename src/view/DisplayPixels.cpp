/*
 * Keeps the drawn pixels of a display by text and colour and copies them back on request. When
 * Restore returns false, the caller draws the display and hands the surface to Keep. The box is
 * not part of the key, so one object serves one display.
 */
#include "view/DisplayPixels.h"

#include <cmath>
#include <cstring>

namespace qx4 {

namespace {

// More values than a curtain has beams: a bound that a stream never reaches.
constexpr std::size_t kMostKept = 1024;

// The device pixels of `box` on `surface`, and one more each way.
QRect Around(const QImage& surface, const QRect& box) {
  // Rounds outwards, then adds a pixel: at ratio 1.5 a box from 3 to 8 (exclusive) takes columns 3
  // to 12.
  const qreal r = surface.devicePixelRatio();
  const auto down = [r](int v) { return static_cast<int>(std::floor(v * r)) - 1; };
  const auto up = [r](int v) { return static_cast<int>(std::ceil(v * r)) + 1; };
  const QRect pixels(QPoint(down(box.left()), down(box.top())),
                     QPoint(up(box.right() + 1) - 1, up(box.bottom() + 1) - 1));
  return pixels.intersected(surface.rect());
}

}  // namespace

bool DisplayPixels::Restore(QImage& surface, const QRect& box, const QString& text,
                            QRgb colour) const {
  const auto it = kept.find({text, colour});
  if (it == kept.end()) return false;
  const QRect pixels = Around(surface, box);
  const QImage& from = it->second;
  // A different size means other geometry; copying would read past the kept rows.
  if (from.size() != pixels.size()) return false;
  const auto bytes = static_cast<std::size_t>(pixels.width()) * sizeof(QRgb);
  for (int y = 0; y < pixels.height(); ++y) {
    std::memcpy(reinterpret_cast<QRgb*>(surface.scanLine(pixels.top() + y)) + pixels.left(),
                from.constScanLine(y), bytes);
  }
  return true;
}

void DisplayPixels::Keep(const QImage& surface, const QRect& box, const QString& text,
                         QRgb colour) {
  const QRect pixels = Around(surface, box);
  if (pixels.isEmpty()) return;
  if (kept.size() >= kMostKept) kept.clear();
  kept[{text, colour}] = surface.copy(pixels);
}

}  // namespace qx4
