// Drawing helpers shared by the curtain view and the custom controls: the
// stepped vertical gradient, shading by percent, the raised 3D frame, and
// which screens get none of the gradients.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QScreen;

namespace qx4 {

// Colour of row r (0 <= r < h) of a vertical gradient from c0 to c1: at most
// 64 steps, and the last step is never reached.
QColor GradientRowColour(QColor c0, QColor c1, int h, int r);
void FillVerticalGradient(QPainter& p, const QRect& rect, QColor c0, QColor c1);

// Each channel c becomes c + c * percent / 100, clamped to 0..255.
QColor ShadeColour(QColor c, int percent);

// One-pixel frame: highlight on top and left, shadow on bottom and right.
void DrawRaisedFrame(QPainter& p, const QRect& rect, QColor highlight, QColor shadow);

// A screen of 256 colours or fewer: solid fills and pure colours instead of gradients.
bool LowColourScreen(const QScreen* screen);

}  // namespace qx4
