#include "record/ConfigFileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "record/ConfigurationFile.h"

namespace qx4 {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr int kCreateFlags = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY;
constexpr int kPrivateMode = _S_IREAD | _S_IWRITE;
#else
// O_NOFOLLOW: not even a link left at the chosen name is followed.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kModeBits = 07777;
#endif
constexpr int kTemporaryTries = 64;

// A file without any write right, or one this user may not write, is not replaced.
bool IsReadOnly(const fs::path& target) {
#ifdef _WIN32
  std::error_code ec;
  return (fs::status(target, ec).permissions() & fs::perms::owner_write) == fs::perms::none;
#else
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) return false;
  return (old.st_mode & kAnyWrite) == 0 || ::access(target.c_str(), W_OK) != 0;
#endif
}

// A write past the process's file-size limit would end the process by its
// signal, with the temporary file left behind: such a write is not begun.
bool FitsFileSizeLimit(std::size_t size) {
#ifdef _WIN32
  (void)size;
  return true;
#else
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
  return size <= limit.rlim_cur;
#endif
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
#ifdef _WIN32
    const int n = ::_write(fd, bytes.data() + done, static_cast<unsigned>(bytes.size() - done));
#else
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
#endif
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A new file of a unique name beside `target`, made by this call alone; -1
// when none can be made there. The name is random, as mkstemp's.
int CreateTemporary(const fs::path& target, bool replacing, fs::path& made) {
  std::random_device random;
  for (int i = 0; i < kTemporaryTries; ++i) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    fs::path name = target;
    name += suffix;
#ifdef _WIN32
    (void)replacing;
    const int fd = ::_open(name.string().c_str(), kCreateFlags, kPrivateMode);
#else
    // A new file takes the rights the user's umask gives; a replaced one gets the old rights below.
    const int fd = ::open(name.c_str(), kCreateFlags, replacing ? kPrivateMode : kNewFileMode);
#endif
    if (fd >= 0) {
      made = name;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// The replaced file's owner and rights, as far as this user may give them.
void KeepOwnerAndRights(int fd, const fs::path& target) {
#ifdef _WIN32
  (void)fd;
  (void)target;
#else
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) return;
  // The owner first: a change of owner clears the set-id bits.
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    // Only root may give a file to another user: anyone else's copy stays their own.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
  }
  ::fchmod(fd, old.st_mode & kModeBits);
#endif
}

bool Finish(int fd) {
#ifdef _WIN32
  return ::_commit(fd) == 0 && ::_close(fd) == 0;
#else
  return ::fsync(fd) == 0 && ::close(fd) == 0;
#endif
}

// Over the old bytes, without truncating first, so that a failure to open loses
// nothing; the old file's tail beyond the new bytes goes afterwards.
FileAccess OverwriteInPlace(const fs::path& target, std::span<const std::uint8_t> bytes) {
  std::ofstream out(target, std::ios::binary | std::ios::in | std::ios::out);
  if (!out.is_open()) return FileAccess::CannotOpen;
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (out.fail()) return FileAccess::CannotWrite;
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
  const bool replacing = fs::exists(old);
  if (replacing && !fs::is_regular_file(old)) return FileAccess::NotRegularFile;
  if (replacing && IsReadOnly(target)) return FileAccess::ReadOnly;
  if (!FitsFileSizeLimit(bytes.size())) return FileAccess::CannotWrite;

  fs::path temporary;
  const int fd = CreateTemporary(target, replacing, temporary);
  if (fd < 0) return replacing ? OverwriteInPlace(target, bytes) : FileAccess::CannotOpen;
  if (replacing) KeepOwnerAndRights(fd, target);
  const bool written = WriteAll(fd, bytes);
  if (Finish(fd) && written) {
    fs::rename(temporary, target, ec);
    if (!ec) return FileAccess::Done;
  }
  fs::remove(temporary, ec);
  return FileAccess::CannotWrite;
}

}  // namespace qx4
