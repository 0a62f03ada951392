/*
 * Converts dialog-template units to pixels in whole numbers and supplies the font that goes with
 * them.
 */
#include "controls/DialogUnits.h"

namespace qx4::DialogUnits {

QFont DialogFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kFontPixels);
  return font;
}

int ToPixelsX(int units) {
  return units * kBaseX / 4;
}

int ToPixelsY(int units) {
  // Multiplied first, so only the end result is cut: 14 units give 182 / 8 = 22.
  return units * kBaseY / 8;
}

QSize ToPixels(int width, int height) {
  return {ToPixelsX(width), ToPixelsY(height)};
}

QRect ToPixels(int x, int y, int width, int height) {
  // Edges are converted, not sizes, so that neighbouring controls still meet.
  const int left = ToPixelsX(x);
  const int top = ToPixelsY(y);
  // With y 3 and height 3 the edges are 4 and 9, so 5 pixels; the height alone would give 4.
  return {left, top, ToPixelsX(x + width) - left, ToPixelsY(y + height) - top};
}

}  // namespace qx4::DialogUnits
