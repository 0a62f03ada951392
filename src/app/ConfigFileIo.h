// The program's reading and writing of ".QX4" files on disk, kept apart so that
// Open and Save do all their file access through this one pair: the core's file
// storage, which the command-line client uses too.
#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qx4 {

// At most one file's worth of bytes from the start of `path`; false when it is
// no regular file or cannot be opened or read.
bool ReadConfigFileBytes(const QString& path, std::vector<std::uint8_t>& bytes);
// Replaces `path` only once every byte is written, so a failed save leaves the
// file that was there and a read-only file is refused; a writable file in a folder where no new
// file can be made is written in place.
bool WriteConfigFileBytes(const QString& path, std::span<const std::uint8_t> bytes);

}  // namespace qx4
