/*
 * Keeps a bounded list of paths, written to QSettings whenever Add runs or Remove finds its path.
 */
#include "app/RecentFiles.h"

#include <QDir>
#include <QSettings>

namespace qx4 {

namespace {
const QString kKey = QStringLiteral("Settings/Recent Files/Files");
}  // namespace

RecentFiles::RecentFiles() : files(QSettings().value(kKey).toStringList().mid(0, kMaxFiles)) {}

void RecentFiles::Add(const QString& path) {
  const QString file = QDir::cleanPath(path);
  // Removed before it is prepended, so adding b to a, b gives b, a without a duplicate.
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > kMaxFiles) files.removeLast();
  Write();
}

void RecentFiles::Remove(const QString& path) {
  if (files.removeAll(QDir::cleanPath(path)) > 0) Write();
}

void RecentFiles::Write() const {
  QSettings().setValue(kKey, files);
}

}  // namespace qx4
