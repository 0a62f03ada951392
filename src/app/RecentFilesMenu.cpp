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
  // The full path of the entry under the pointer.
  menu->setToolTipsVisible(true);
  connect(menu, &QMenu::aboutToShow, this, &RecentFilesMenu::Fill);
}

void RecentFilesMenu::Enable(bool openEnabled) {
  menu->menuAction()->setEnabled(openEnabled && !files.Recent().isEmpty());
}

void RecentFilesMenu::Fill() {
  menu->clear();
  int number = 0;
  QStringList names;
  for (const QString& file : files.Recent()) names << QFileInfo(file).fileName();
  for (const QString& file : files.Recent()) {
    // "&1 name": the digit chooses the entry from the keyboard; the tip shows the folder.
    // Two files of one name in different folders tell them apart by it.
    const QFileInfo info(file);
    QString text = QStringLiteral("&%1 %2").arg(++number).arg(info.fileName());
    if (names.count(info.fileName()) > 1)
      text += QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(info.path()));
    QAction* entry = menu->addAction(text, this, [this, file] { files.OpenFile(file); });
    entry->setToolTip(QDir::toNativeSeparators(file));
    entry->setStatusTip(entry->toolTip());
  }
}

}  // namespace qx4
