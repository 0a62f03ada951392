// A picture of the program loaded from its resources, drawn at its own pixel
// size either opaquely or with a key colour left transparent.
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

class QPainter;

namespace qx4 {

class DibBitmap {
 public:
  // Loads the picture at `path` (a resource path); false leaves it empty.
  bool Load(const QString& path);
  bool IsLoaded() const { return !image.isNull(); }
  QSize Size() const { return image.size(); }
  const QImage& Image() const { return image; }

  void DrawOpaque(QPainter& p, int x, int y) const;
  // Pixels equal to `key` leave the destination unchanged; all others are copied.
  void DrawKeyed(QPainter& p, int x, int y, QRgb key) const;

 private:
  QImage image;
  // The picture with the key pixels made transparent, built on first keyed draw.
  mutable QImage keyed;
  mutable QRgb keyedFor = 0;
};

}  // namespace qx4
