#include "app/ConfigFileIo.h"

#include <QFile>
#include <QSaveFile>

#include "device/ConfigurationFile.h"

namespace qx4 {

bool ReadConfigFileBytes(const QString& path, std::vector<std::uint8_t>& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  bytes.resize(kConfigFileSize);
  const qint64 read = file.read(reinterpret_cast<char*>(bytes.data()), kConfigFileSize);
  if (read < 0) return false;
  bytes.resize(static_cast<std::size_t>(read));
  return true;
}

bool WriteConfigFileBytes(const QString& path, std::span<const std::uint8_t> bytes) {
  QSaveFile file(path);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(bytes.size());
  // A short write can hide in the buffer until the commit, which would still rename.
  if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace qx4
