/*
 * Wraps WSAStartup and WSACleanup on Windows; elsewhere the start succeeds at once and the release
 * is empty.
 */
#include "link/SocketLibrary.h"

#include "link/SocketApi.h"

namespace qx4 {

#ifdef _WIN32

bool StartSocketLibrary(SocketLibraryVersion& reported) {
  reported = {};
  WSADATA data{};
  const int result =
      WSAStartup(MAKEWORD(kSocketLibraryVersion.major, kSocketLibraryVersion.minor), &data);
  // wVersion keeps the major number in its low byte, so 0x0002 reads as 2.0.
  reported.major = LOBYTE(data.wVersion);
  reported.minor = HIBYTE(data.wVersion);
  return result == 0;
}

void ReleaseSocketLibrary() {
  WSACleanup();
}

#else

bool StartSocketLibrary(SocketLibraryVersion& reported) {
  reported = kSocketLibraryVersion;
  return true;
}

void ReleaseSocketLibrary() {}

#endif

}  // namespace qx4
