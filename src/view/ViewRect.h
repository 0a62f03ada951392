// An integer rectangle of the view's geometry: right and bottom exclusive,
// kept free of Qt so the layout can be checked without a window.
#pragma once

#include <algorithm>

namespace qx4 {

struct ViewRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

  ViewRect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  ViewRect Intersected(const ViewRect& o) const {
    ViewRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
    return r.IsEmpty() ? ViewRect{} : r;
  }
  // The union of two rectangles; an empty one adds nothing.
  ViewRect United(const ViewRect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
  bool Intersects(const ViewRect& o) const { return !Intersected(o).IsEmpty(); }

  friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

struct ViewSize {
  int width = 0;
  int height = 0;
};

}  // namespace qx4
