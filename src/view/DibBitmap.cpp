/*
 * Loads a picture as 32-bit pixels and draws it whole or with one colour left out; the keyed copy
 * is kept between draws and remade after a new load or for another key.
 */
#include "view/DibBitmap.h"

#include <QPainter>

namespace qx4 {

bool DibBitmap::Load(const QString& path) {
  QImage loaded(path);
  if (loaded.isNull()) return false;
  image = loaded.convertToFormat(QImage::Format_RGB32);
  keyed = QImage();
  return true;
}

void DibBitmap::DrawOpaque(QPainter& p, int x, int y) const {
  if (image.isNull()) return;
  p.drawImage(QRect(x, y, image.width(), image.height()), image);
}

void DibBitmap::DrawKeyed(QPainter& p, int x, int y, QRgb key) const {
  if (image.isNull()) return;
  if (keyed.isNull() || keyedFor != key) {
    keyed = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The converted pixels have alpha 255, so the key needs it too to match. A match becomes 0,
    // which is fully transparent.
    const QRgb match = key | 0xFF000000u;
    for (int row = 0; row < keyed.height(); ++row) {
      auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(row));
      for (int col = 0; col < keyed.width(); ++col) {
        if (line[col] == match) line[col] = 0;
      }
    }
    keyedFor = key;
  }
  p.drawImage(QRect(x, y, keyed.width(), keyed.height()), keyed);
}

}  // namespace qx4
