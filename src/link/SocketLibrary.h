// The start and release of the system's socket library: Windows Sockets asks to be started,
// at version 2.0, before the first socket call; BSD sockets need nothing.
#pragma once

#include <cstdint>

namespace qx4 {

struct SocketLibraryVersion {
  std::uint8_t major = 0;
  std::uint8_t minor = 0;
  bool operator==(const SocketLibraryVersion&) const = default;
};

inline constexpr SocketLibraryVersion kSocketLibraryVersion{2, 0};

// Asks for kSocketLibraryVersion; `reported` is cleared, then holds the version the library
// reports, also when the start fails. BSD sockets report kSocketLibraryVersion.
bool StartSocketLibrary(SocketLibraryVersion& reported);
// Undoes one start, also one that failed.
void ReleaseSocketLibrary();

}  // namespace qx4
