// The few socket-system differences between Winsock and BSD sockets, in one
// place, for the link's own sources only.
#pragma once

#ifdef _WIN32
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0600  // WSAPoll
#endif
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#endif

namespace qx4::socketapi {

#ifdef _WIN32
using Handle = SOCKET;
using Length = int;  // of buffers given to recv and send
inline constexpr Handle kNone = INVALID_SOCKET;
inline constexpr int kShutBoth = SD_BOTH;
inline constexpr int kSendFlags = 0;
inline int CloseHandle(Handle s) {
  return closesocket(s);
}
inline int Poll(pollfd* fds, unsigned long count, int timeoutMs) {
  return WSAPoll(fds, count, timeoutMs);
}
#else
using Handle = int;
using Length = std::size_t;
inline constexpr Handle kNone = -1;
inline constexpr int kShutBoth = SHUT_RDWR;
// A peer that went away must give an error, not SIGPIPE.
inline constexpr int kSendFlags = MSG_NOSIGNAL;
inline int CloseHandle(Handle s) {
  return ::close(s);
}
inline int Poll(pollfd* fds, nfds_t count, int timeoutMs) {
  return ::poll(fds, count, timeoutMs);
}
#endif

}  // namespace qx4::socketapi
