// The device pixels of a digit display as drawn for each text and colour it has
// shown, so that a value that comes back (a stream's measures move among a few
// hundred) is copied into the surface rather than drawn afresh. What is kept holds
// for one box and one surface size and ratio; Place forgets it when they change.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <map>
#include <utility>

namespace qx4 {

class DisplayPixels {
 public:
  // The display is drawn clipped to `box` (logical) on surfaces like `surface`.
  void Place(const QImage& surface, const QRect& box);
  // Copies the pixels kept for text and colour into `surface`; false if there are none.
  bool Restore(QImage& surface, const QString& text, QRgb colour) const;
  // Keeps the display's pixels as `surface` shows them, drawn for text and colour.
  void Keep(const QImage& surface, const QString& text, QRgb colour);

 private:
  QRect box;
  QSize surfaceSize;
  qreal ratio = 0;
  QRect pixels;  // what a painter clipped to the box reaches, in device pixels
  std::map<std::pair<QString, QRgb>, QImage> kept;
};

}  // namespace qx4
