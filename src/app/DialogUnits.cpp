/*
 * Measures the font once, then scales template units to rounded pixels.
 */
#include "app/DialogUnits.h"

#include <QFontMetrics>

namespace qx4 {

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // 52 letters over 26 is twice the average width, halved rounding up: 390 pixels give 15, then 8.
  baseX = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
  baseY = metrics.height();
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
  return QRect(X(x), Y(y), X(width), Y(height));
}

}  // namespace qx4
