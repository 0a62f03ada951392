// The device pixels of a digit display as drawn for each text and colour it has
// shown, so that a value that comes back (a stream's measures move among a few
// hundred) is copied into the surface rather than drawn afresh. What is kept
// takes in a device pixel of the strip around the box each way, whatever the
// rounding of its edges; it holds until the surface is painted anew (a new
// size, ratio, layout or strip), when the view drops it.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <map>
#include <utility>

namespace qx4 {

class DisplayPixels {
 public:
  void Drop() { kept.clear(); }
  // Copies what was kept for text and colour into `surface`, around `box`
  // (logical); false if nothing was.
  bool Restore(QImage& surface, const QRect& box, const QString& text, QRgb colour) const;
  // Keeps the pixels around `box` as `surface` shows them, drawn for text and colour.
  void Keep(const QImage& surface, const QRect& box, const QString& text, QRgb colour);

 private:
  std::map<std::pair<QString, QRgb>, QImage> kept;
};

}  // namespace qx4
