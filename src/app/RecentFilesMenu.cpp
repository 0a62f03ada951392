#include "app/RecentFilesMenu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "app/ConfigFileCommands.h"

namespace qx4 {

RecentFilesMenu::RecentFilesMenu(QMenu& fileMenu, ConfigFileCommands& commands)
    : QObject(&fileMenu), files(commands), menu(fileMenu.addMenu(tr("&Recent Files"))) {
  menu->menuAction()->setObjectName(QStringLiteral("recentFiles"));
  connect(menu, &QMenu::aboutToShow, this, &RecentFilesMenu::Fill);
}

void RecentFilesMenu::Enable(bool openEnabled) {
  menu->menuAction()->setEnabled(openEnabled && !files.Recent().isEmpty());
}

void RecentFilesMenu::Fill() {
  menu->clear();
  int number = 0;
  for (const QString& file : files.Recent()) {
    // "&1 name": the digit chooses the entry from the keyboard; the tip shows the folder.
    QAction* entry =
        menu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(QFileInfo(file).fileName()),
                        this, [this, file] { files.OpenFile(file); });
    entry->setToolTip(QDir::toNativeSeparators(file));
    entry->setStatusTip(entry->toolTip());
  }
}

}  // namespace qx4
