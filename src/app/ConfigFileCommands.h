// File > Open and File > Save of the main window: the file dialogs over the
// last folder used, the ".QX4" name rule, and the device record loaded from or
// stored into the chosen file.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "app/RecentFiles.h"
#include "device/CVirtualQX4.h"
#include "host/HostWindowPort.h"
#include "host/MessagePort.h"
#include "host/PagesPort.h"

class QWidget;

namespace qx4 {

class ConfigFileCommands {
  Q_DECLARE_TR_FUNCTIONS(ConfigFileCommands)

 public:
  // `window` owns the dialogs and gives them its title.
  ConfigFileCommands(QWidget& window, CVirtualQX4& device, MessagePort& messages, PagesPort& pages,
                     HostWindowPort& controls, QString startFolder);

  void Open();
  // Open without the dialog: a file of the recent list.
  void OpenFile(const QString& file);
  // `offerPageValues`: the pages may hold edits that no upload can take to the
  // curtain any more (off line after a lost session); the user is asked first.
  void Save(bool offerPageValues = false);

  // The file a chosen name stands for, by the core's rule (ConfigFileName).
  static QString FileFor(const QString& chosenPath);

  // The files opened or saved last, newest first.
  const QStringList& Recent() const { return recent.Files(); }

 private:
  // The name the user chose in the dialog, empty when cancelled; sets lastFolder.
  QString Choose(bool save);
  bool MayReplace(const QString& chosen, const QString& file);

  QWidget& window;
  CVirtualQX4& device;
  MessagePort& messages;
  PagesPort& pages;
  HostWindowPort& controls;
  QString lastFolder;
  RecentFiles recent;
};

}  // namespace qx4
