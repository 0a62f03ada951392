// Dialog units of a dialog's font: a quarter of its average character width
// across, an eighth of its height down, so that a template's rectangles grow
// with a wider face and every caption still fits.
#pragma once

#include <QFont>
#include <QRect>

namespace qx4 {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  QRect Rect(int x, int y, int width, int height) const;
  int X(int units) const { return (units * baseX + 2) / 4; }
  int Y(int units) const { return (units * baseY + 4) / 8; }

 private:
  int baseX;
  int baseY;
};

}  // namespace qx4
