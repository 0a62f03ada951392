// The main window's size and position from one run to the next, in the
// per-user settings: written on the exit path, read once the window is laid out.
#pragma once

class QWidget;

namespace qx4 {

class WindowPlacement {
 public:
  // Where the window stood at the last exit, as far as it fits a screen now.
  static void Restore(QWidget& window);
  static void Save(const QWidget& window);
};

}  // namespace qx4
