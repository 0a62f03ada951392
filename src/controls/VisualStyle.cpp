/*
 * Copies the tab strip's colours out of a widget's palette and has the widget's style draw the
 * scroll arrows. The colours keep their values until the next Refresh.
 */
#include "controls/VisualStyle.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace qx4 {

void VisualStyle::Refresh(const QWidget& widget) {
  const QPalette& pal = widget.palette();
  // The Active group is named outright, so the colours do not depend on whether the window has the
  // focus.
  selectedTab = pal.color(QPalette::Active, QPalette::Base);
  tab = pal.color(QPalette::Active, QPalette::Button);
  border = pal.color(QPalette::Active, QPalette::Mid);
  text = pal.color(QPalette::Active, QPalette::ButtonText);
  disabledText = pal.color(QPalette::Disabled, QPalette::ButtonText);
}

void VisualStyle::DrawScrollArrow(QPainter& p, const QWidget& widget, const QRect& rect, bool left,
                                  bool enabled) {
  QStyleOption option;
  option.initFrom(&widget);
  // Set after initFrom, which fills in the widget's own rectangle.
  option.rect = rect;
  if (!enabled) option.state &= ~QStyle::State_Enabled;
  widget.style()->drawPrimitive(
      left ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight, &option, &p, &widget);
}

}  // namespace qx4
