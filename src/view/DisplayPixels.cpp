#include "view/DisplayPixels.h"

#include <QPainter>
#include <cstring>

namespace qx4 {

namespace {

// More values than a curtain has beams: a bound that a stream never reaches.
constexpr std::size_t kMostKept = 1024;

// The device pixels a painter on `surface` clipped to `box` can reach, found by
// filling through that clip: the painter's own rounding, whatever the ratio.
QRect ClipPixels(const QImage& surface, const QRect& box) {
  QImage probe(surface.size(), QImage::Format_RGB32);
  probe.setDevicePixelRatio(surface.devicePixelRatio());
  probe.fill(Qt::black);
  {
    QPainter p(&probe);
    p.setClipRect(box, Qt::IntersectClip);
    p.fillRect(box.adjusted(-2, -2, 2, 2), Qt::white);
  }
  QRect reached;
  for (int y = 0; y < probe.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
    for (int x = 0; x < probe.width(); ++x) {
      if (line[x] != 0xFF000000u) reached |= QRect(x, y, 1, 1);  // not black
    }
  }
  return reached;
}

}  // namespace

void DisplayPixels::Place(const QImage& surface, const QRect& b) {
  if (b == box && surface.size() == surfaceSize && surface.devicePixelRatio() == ratio) return;
  box = b;
  surfaceSize = surface.size();
  ratio = surface.devicePixelRatio();
  pixels = ClipPixels(surface, box);
  kept.clear();
}

bool DisplayPixels::Restore(QImage& surface, const QString& text, QRgb colour) const {
  const auto it = kept.find({text, colour});
  if (it == kept.end()) return false;
  const QImage& from = it->second;
  const auto bytes = static_cast<std::size_t>(pixels.width()) * sizeof(QRgb);
  for (int y = 0; y < pixels.height(); ++y) {
    std::memcpy(reinterpret_cast<QRgb*>(surface.scanLine(pixels.top() + y)) + pixels.left(),
                from.constScanLine(y), bytes);
  }
  return true;
}

void DisplayPixels::Keep(const QImage& surface, const QString& text, QRgb colour) {
  if (pixels.isEmpty()) return;
  if (kept.size() >= kMostKept) kept.clear();
  kept[{text, colour}] = surface.copy(pixels);
}

}  // namespace qx4
