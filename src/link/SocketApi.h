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
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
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
inline bool SetBlocking(Handle s, bool blocking) {
  u_long nonBlocking = blocking ? 0 : 1;
  return ioctlsocket(s, static_cast<long>(FIONBIO), &nonBlocking) == 0;
}
// After a connect on a non-blocking socket failed: whether it is still under way.
inline bool ConnectUnderWay() {
  return WSAGetLastError() == WSAEWOULDBLOCK;
}
// 1 once a connect under way has ended (either way), 0 while it still runs, -1 on failure.
// select, because WSAPoll does not report a failed connect on every version.
inline int WaitConnectEnd(Handle s, int timeoutMs) {
  fd_set writable;
  fd_set failed;
  FD_ZERO(&writable);
  FD_ZERO(&failed);
  FD_SET(s, &writable);
  FD_SET(s, &failed);
  timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  const int n = ::select(0, nullptr, &writable, &failed, &limit);
  return n > 0 ? 1 : n;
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
inline bool SetBlocking(Handle s, bool blocking) {
  const int flags = ::fcntl(s, F_GETFL, 0);
  if (flags < 0) return false;
  return ::fcntl(s, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}
inline bool ConnectUnderWay() {
  return errno == EINPROGRESS || errno == EINTR;
}
inline int WaitConnectEnd(Handle s, int timeoutMs) {
  pollfd entry{s, POLLOUT, 0};
  const int n = ::poll(&entry, 1, timeoutMs);
  if (n < 0 && errno == EINTR) return 0;
  return n > 0 ? 1 : n;
}
#endif

}  // namespace qx4::socketapi
