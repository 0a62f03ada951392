/*
 * Answers each question about a drawn tab directly from the tab strip and keeps no copy, so a part
 * number is the strip's item index throughout.
 */
#include "controls/CustomTabCtrlAccessible.h"

namespace qx4 {

CustomTabCtrlAccessible::CustomTabCtrlAccessible(CCustomTabCtrl* strip)
    : DrawnPartsAccessible(strip, QAccessible::PageTabList) {}

CCustomTabCtrl* CustomTabCtrlAccessible::Strip() const {
  return static_cast<CCustomTabCtrl*>(widget());
}

int CustomTabCtrlAccessible::PartCount() const {
  return Strip()->GetItemCount();
}

QString CustomTabCtrlAccessible::PartName(int part) const {
  return Strip()->ItemText(part);
}

QRect CustomTabCtrlAccessible::PartRect(int part) const {
  return Strip()->ItemRect(part);
}

QAccessible::Role CustomTabCtrlAccessible::PartRole(int) const {
  return QAccessible::PageTab;
}

QAccessible::State CustomTabCtrlAccessible::PartState(int part) const {
  QAccessible::State state;
  state.selectable = true;
  state.selected = part == Strip()->GetCurSel();
  state.focusable = true;
  // Keyboard focus belongs to the strip as a whole, so the selected tab reports it.
  state.focused = state.selected && Strip()->hasFocus();
  // A tab with an empty rectangle still counts as a part, which keeps the numbers of the others
  // steady.
  state.invisible = Strip()->ItemRect(part).isEmpty();
  state.disabled = !Strip()->isEnabled();
  return state;
}

void CustomTabCtrlAccessible::PressPart(int part) {
  Strip()->ClickItem(part);
}

}  // namespace qx4
