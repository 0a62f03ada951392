// Dialog units of the window templates, converted to pixels of the dialog font.
// The templates' "MS Sans Serif" 8 point resolves to DejaVu Sans here, which is
// wider, so the horizontal base is chosen from the widest captions rather than
// from the font's average letter: "Déconnecter" is 70 pixels wide at 11 pixels
// and must fit the 40-unit Connect button with its margins (80 pixels at base 8;
// the average letter, 7, would leave it 70). The vertical base is the font's
// line height.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace qx4::DialogUnits {

inline constexpr int kBaseX = 8;   // pixels per 4 horizontal units
inline constexpr int kBaseY = 13;  // pixels per 8 vertical units
inline constexpr int kFontPixels = 11;

// The font every template control is drawn with.
QFont DialogFont();
int ToPixelsX(int units);
int ToPixelsY(int units);
QSize ToPixels(int width, int height);
// A template rectangle: x, y, width, height in dialog units.
QRect ToPixels(int x, int y, int width, int height);

}  // namespace qx4::DialogUnits
