/*
 * Answers accessibility queries about the curtain view by asking the view afresh on each call,
 * through a factory that makes the interface for objects of that one class.
 */
#include "view/VirtualQX4CtrlAccessible.h"

#include "device/CVirtualQX4.h"
#include "view/ViewDescription.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {

VirtualQX4CtrlAccessible::VirtualQX4CtrlAccessible(VirtualQX4Ctrl* view)
    : QAccessibleWidget(view, QAccessible::Graphic) {}

VirtualQX4Ctrl* VirtualQX4CtrlAccessible::View() const {
  // The unchecked cast holds because the constructor accepts no other widget type.
  return static_cast<VirtualQX4Ctrl*>(widget());
}

QString VirtualQX4CtrlAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Description:
      return View()->Announcement();
    case QAccessible::Value:
      return SessionStateText(View()->State().sessionState);
    default:
      return QAccessibleWidget::text(t);
  }
}

void VirtualQX4CtrlAccessible::Install() {
  // The static initialiser runs once, so later calls add no second factory.
  static const bool installed =
      (QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
         auto* view = qobject_cast<VirtualQX4Ctrl*>(object);
         return view != nullptr ? new VirtualQX4CtrlAccessible(view) : nullptr;
       }),
       true);
  (void)installed;
}

}  // namespace qx4
