// File > Recent Files: the configuration files used last, each opened without
// the dialog. Usable when File > Open is.
#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace qx4 {

class ConfigFileCommands;

class RecentFilesMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the submenu to `fileMenu` at its end.
  RecentFilesMenu(QMenu& fileMenu, ConfigFileCommands& files);

  // Enabled when Open is and the list holds a file.
  void Enable(bool openEnabled);
  QMenu& Menu() const { return *menu; }

 private:
  void Fill();

  ConfigFileCommands& files;
  QMenu* menu;
};

}  // namespace qx4
