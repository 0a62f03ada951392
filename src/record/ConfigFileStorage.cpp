#include "record/ConfigFileStorage.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "record/ConfigurationFile.h"

namespace qx4 {

namespace fs = std::filesystem;

namespace {

bool WriteAll(std::ofstream& out, std::span<const std::uint8_t> bytes) {
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

// Over the old bytes, without truncating first, so that a failure to open loses
// nothing; the old file's tail beyond the new bytes goes afterwards.
FileAccess OverwriteInPlace(const fs::path& target, std::span<const std::uint8_t> bytes) {
  std::ofstream out(target, std::ios::binary | std::ios::in | std::ios::out);
  if (!out.is_open()) return FileAccess::CannotOpen;
  if (!WriteAll(out, bytes)) return FileAccess::CannotWrite;
  std::error_code ec;
  fs::resize_file(target, bytes.size(), ec);
  return ec ? FileAccess::CannotWrite : FileAccess::Done;
}

}  // namespace

FileAccess ReadConfigFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return FileAccess::CannotOpen;
  if (!fs::is_regular_file(status)) return FileAccess::NotRegularFile;
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return FileAccess::CannotOpen;
  bytes.assign(kConfigFileSize, 0);
  file.read(reinterpret_cast<char*>(bytes.data()), kConfigFileSize);
  if (file.bad()) return FileAccess::CannotRead;
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return FileAccess::Done;
}

FileAccess WriteConfigFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::error_code ec;
  fs::path target(path);
  // Through a link, the file it names is replaced, not the link.
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    target = fs::canonical(target, ec);
    if (ec) return FileAccess::CannotOpen;
  }
  const fs::file_status old = fs::status(target, ec);
  if (fs::exists(old) && !fs::is_regular_file(old)) return FileAccess::NotRegularFile;

  fs::path temporary = target;
  temporary += ".new";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) {
    if (!fs::exists(old)) return FileAccess::CannotOpen;
    return OverwriteInPlace(target, bytes);
  }
  bool written = WriteAll(out, bytes);
  if (written && fs::exists(old)) fs::permissions(temporary, old.permissions(), ec);
  if (written) {
    fs::rename(temporary, target, ec);
    written = !ec;
  }
  if (written) return FileAccess::Done;
  fs::remove(temporary, ec);
  return FileAccess::CannotWrite;
}

}  // namespace qx4
