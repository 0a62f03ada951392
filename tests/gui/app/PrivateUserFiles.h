// The program's and Qt's per-user files (settings, caches, dialog history) in
// a folder of the test's own instead of the user's, for tests that make their
// own QApplication on a private X server.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

#include "app/HostSettings.h"

namespace qx4::test {

inline void KeepUserFilesIn(const QTemporaryDir& home) {
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    qputenv(name, home.filePath(QString::fromLatin1(name)).toLocal8Bit());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath("settings"));
  HostSettings::SetSettingsRoot();
}

}  // namespace qx4::test
