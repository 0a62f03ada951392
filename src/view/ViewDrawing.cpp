/*
 * Paints gradients and frames as plain filled rectangles and derives their colours.
 * GradientRowColour and FillVerticalGradient use the same step formula and must change together,
 * or a row coloured singly would not match the filled area.
 */
#include "view/ViewDrawing.h"

#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace qx4 {

namespace {

int StepChannel(int c0, int c1, int j, int k) {
  // From 255 to 224 in 64 steps, j = 62 gives 255 - 30 = 225; the end colour itself is not
  // reached.
  return c0 - static_cast<int>(static_cast<double>(j) * (c0 - c1) / k);
}

QColor StepColour(QColor c0, QColor c1, int j, int k) {
  return QColor(StepChannel(c0.red(), c1.red(), j, k), StepChannel(c0.green(), c1.green(), j, k),
                StepChannel(c0.blue(), c1.blue(), j, k));
}

int ShadeChannel(int c, int percent) {
  // Integer division drops small changes: 5 shaded by 10 percent stays 5.
  return std::clamp(c + c * percent / 100, 0, 255);
}

}  // namespace

QColor GradientRowColour(QColor c0, QColor c1, int h, int r) {
  const int k = std::min(h, 64);
  return StepColour(c0, c1, (r * (k - 1)) / h, k);
}

void FillVerticalGradient(QPainter& p, const QRect& rect, QColor c0, QColor c1) {
  const int h = rect.height();
  if (h <= 0) return;
  const int k = std::min(h, 64);
  // One fill per step, not per row: a gradient never needs more than 64 brushes.
  int r = 0;
  // Joins rows of equal step: for h = 128 the first fill takes rows 0 to 2, the next rows 3 and 4.
  while (r < h) {
    const int step = (r * (k - 1)) / h;
    int end = r + 1;
    while (end < h && (end * (k - 1)) / h == step) ++end;
    p.fillRect(QRect(rect.left(), rect.top() + r, rect.width(), end - r),
               StepColour(c0, c1, step, k));
    r = end;
  }
}

QColor ShadeColour(QColor c, int percent) {
  return QColor(ShadeChannel(c.red(), percent), ShadeChannel(c.green(), percent),
                ShadeChannel(c.blue(), percent));
}

void DrawRaisedFrame(QPainter& p, const QRect& rect, QColor highlight, QColor shadow) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  const int l = rect.left();
  const int t = rect.top();
  const int w = rect.width();
  const int h = rect.height();
  // The highlights stop one pixel short, leaving the top right and bottom left corners to the
  // shadow.
  p.fillRect(QRect(l, t, w - 1, 1), highlight);
  p.fillRect(QRect(l, t, 1, h - 1), highlight);
  p.fillRect(QRect(l + w - 1, t, 1, h), shadow);
  p.fillRect(QRect(l, t + h - 1, w, 1), shadow);
}

bool LowColourScreen(const QScreen* screen) {
  constexpr int kLowColourDepth = 8;
  return screen != nullptr && screen->depth() <= kLowColourDepth;
}

}  // namespace qx4
