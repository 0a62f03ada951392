// The main window's size and position from one run to the next, in the
// per-user settings: written on the exit path, read once the window is laid out.
#pragma once

#include <QRect>

class QWidget;

namespace qx4 {

class WindowPlacement {
 public:
  // Where the window stood at the last exit, or where it stands now, as far
  // as it fits the work area of its screen: a window left on a larger screen
  // comes back smaller and wholly on this one.
  static void Restore(QWidget& window);
  static void Save(const QWidget& window);
  // `window` no larger than `area`, moved as little as puts it inside.
  static QRect FitInto(const QRect& window, const QRect& area);
};

}  // namespace qx4
