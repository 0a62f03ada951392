// Access to the platform's visual style for the tab strip. On Qt the style
// and palette of a widget are that access: they are always present, follow the
// desktop's theme, and tell the widget when they change (StyleChange,
// PaletteChange), so no style library is looked up by name.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace qx4 {

class VisualStyle {
 public:
  // Reads the colours of `widget`'s current style; read again after a change.
  void Refresh(const QWidget& widget);

  QColor selectedTab;
  QColor tab;
  QColor border;
  QColor text;
  QColor disabledText;

  // A scroll arrow of the style, pointing left or right.
  static void DrawScrollArrow(QPainter& p, const QWidget& widget, const QRect& rect, bool left,
                              bool enabled);
};

}  // namespace qx4
