// Between the view's integer rectangles and Qt's, and from logical pixels to
// the device pixels of an image made at a ratio.
#pragma once

#include <QRect>
#include <cmath>

#include "view/ViewRect.h"

namespace qx4 {

inline QRect ToQRect(const ViewRect& r) {
  return QRect(r.left, r.top, r.Width(), r.Height());
}

// Logical length or coordinate v on the device grid of `ratio`, rounded.
inline int DeviceLength(int v, qreal ratio) {
  return static_cast<int>(std::lround(v * ratio));
}

// The device pixels that logical rectangle r covers at `ratio`.
inline QRect Scaled(const QRect& r, qreal ratio) {
  const auto s = [ratio](int v) { return DeviceLength(v, ratio); };
  return QRect(QPoint(s(r.left()), s(r.top())),
               QPoint(s(r.right() + 1) - 1, s(r.bottom() + 1) - 1));
}

}  // namespace qx4
