// What a screen reader sees of the curtain view: a picture named for what it
// shows, whose description tells the state, the measures, the dark beams and
// the beam under the pointer, at the pace the view announces them.
#pragma once

#include <QAccessibleWidget>

namespace qx4 {

class VirtualQX4Ctrl;

class VirtualQX4CtrlAccessible : public QAccessibleWidget {
 public:
  explicit VirtualQX4CtrlAccessible(VirtualQX4Ctrl* view);

  // Description: the view's last announcement; Value: the session state now.
  QString text(QAccessible::Text t) const override;

  // Makes every VirtualQX4Ctrl answer with this interface; safe to repeat.
  static void Install();

 private:
  VirtualQX4Ctrl* View() const;
};

}  // namespace qx4
