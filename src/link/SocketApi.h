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

// Something a wait can watch beside its socket, made readable by another thread: a wait
// without a time limit then still ends at a stop. WSAPoll takes sockets only, so it is a
// datagram socket on the loopback address that sends itself one byte; connected to itself,
// it discards datagrams from anyone else, which would wake the wait for nothing.
struct Waker {
  Handle socket = kNone;
};
inline bool OpenWaker(Waker& w) {
  w.socket = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (w.socket == kNone) return false;
  sockaddr_in self{};
  self.sin_family = AF_INET;
  self.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof self;
  if (::bind(w.socket, reinterpret_cast<const sockaddr*>(&self), sizeof self) != 0 ||
      ::getsockname(w.socket, reinterpret_cast<sockaddr*>(&self), &length) != 0 ||
      ::connect(w.socket, reinterpret_cast<const sockaddr*>(&self), sizeof self) != 0) {
    closesocket(w.socket);
    w.socket = kNone;
    return false;
  }
  return true;
}
inline Handle WakerHandle(const Waker& w) {
  return w.socket;
}
inline void Wake(const Waker& w) {
  const char byte = 1;
  ::send(w.socket, &byte, 1, 0);
}
inline void CloseWaker(Waker& w) {
  if (w.socket != kNone) closesocket(w.socket);
  w.socket = kNone;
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

// The waker, as on Windows, here a pipe; the byte written is never read.
struct Waker {
  int fds[2] = {-1, -1};
};
inline bool OpenWaker(Waker& w) {
  return ::pipe2(w.fds, O_CLOEXEC | O_NONBLOCK) == 0;
}
inline Handle WakerHandle(const Waker& w) {
  return w.fds[0];
}
inline void Wake(const Waker& w) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(w.fds[1], &byte, 1);
}
inline void CloseWaker(Waker& w) {
  for (int& fd : w.fds) {
    if (fd != -1) ::close(fd);
    fd = -1;
  }
}
#endif

}  // namespace qx4::socketapi
