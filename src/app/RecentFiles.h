// The configuration files used last, newest first, kept in the per-user
// settings from one run to the next; File lists them for a quick Open.
#pragma once

#include <QStringList>

namespace qx4 {

class RecentFiles {
 public:
  static constexpr int kMaxFiles = 4;

  // Reads the list; files that are gone stay until they fail to open.
  RecentFiles();
  const QStringList& Files() const { return files; }
  // Puts `path` first (once) and writes the list.
  void Add(const QString& path);
  // Takes `path` off the list, as when it can no longer be opened.
  void Remove(const QString& path);

 private:
  void Write() const;

  QStringList files;
};

}  // namespace qx4
