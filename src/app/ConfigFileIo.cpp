/*
 * Hands configuration file access to the core's storage, reducing every outcome except Done to
 * false, so callers cannot tell why it failed.
 */
#include "app/ConfigFileIo.h"

#include <QFile>

#include "record/ConfigFileStorage.h"

namespace qx4 {

namespace {
// Encodes the name as Qt does for its own file calls, since the core takes a narrow string.
std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}
}  // namespace

bool ReadConfigFileBytes(const QString& path, std::vector<std::uint8_t>& bytes) {
  return ReadConfigFile(LocalPath(path), bytes) == FileAccess::Done;
}

bool WriteConfigFileBytes(const QString& path, std::span<const std::uint8_t> bytes) {
  return WriteConfigFile(LocalPath(path), bytes) == FileAccess::Done;
}

}  // namespace qx4
