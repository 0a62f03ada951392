// Reading and writing ".QX4" files on disk for the program and the command-line
// client: only regular files are read, and only as many bytes as the format
// holds; a failed save leaves the file that was there.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qx4 {

enum class FileAccess {
  Done,
  NotRegularFile,  // a folder, FIFO, device or socket: never opened
  CannotOpen,      // missing, or no right to open it
  CannotRead,
  CannotWrite,
  ReadOnly,  // an existing file without write rights: left as it is
};

// At most kConfigFileSize bytes from the start of the file.
FileAccess ReadConfigFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// Writes a temporary file of a unique name beside the target, made by this call
// alone, and renames it over the target, which keeps its owner and rights. A
// read-only target is refused. Through a symbolic link the file it names is
// replaced. In a folder where no new file can be made, an existing, writable
// target is overwritten in place instead.
FileAccess WriteConfigFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace qx4
