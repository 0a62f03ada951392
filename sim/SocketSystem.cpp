/*
 * Gives the rest of the simulator one set of socket calls over Winsock and POSIX, with the same
 * results on both: counts or a negative value, kNoSocket for failure, and an optional wait in
 * nanoseconds. Sending does not block on either system, so a caller that gets a negative count
 * asks TryAgain whether to wait and repeat. The error calls read the last error of the thread, so
 * they must come right after the call that failed.
 */
#include "sim/SocketSystem.h"

#ifndef _WIN32
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

#include <algorithm>
#include <climits>

namespace qx4sim {

#ifdef _WIN32

SocketSystem::SocketSystem() {
  WSADATA data{};
  started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

SocketSystem::~SocketSystem() {
  // Winsock counts startups, so a cleanup is owed only for one that succeeded.
  if (started_) WSACleanup();
}

Socket OpenSocket(int type) {
  // Winsock sockets are not inherited unless asked for.
  return ::socket(AF_INET, type, 0);
}

Socket AcceptSocket(Socket listener) {
  const Socket s = ::accept(listener, nullptr, nullptr);
  u_long nonBlocking = 1;
  // Winsock has no per-call flag like MSG_DONTWAIT, so the socket itself is made non-blocking; a
  // full send buffer then gives WSAEWOULDBLOCK instead of stalling the thread.
  if (s != kNoSocket && ioctlsocket(s, static_cast<long>(FIONBIO), &nonBlocking) != 0) {
    CloseSocket(s);
    return kNoSocket;
  }
  return s;
}

void CloseSocket(Socket s) {
  if (s != kNoSocket) closesocket(s);
}

void ReservePort(Socket s, int) {
  // Winsock's SO_REUSEADDR would let a second simulator onto a port in use; a port in
  // TIME_WAIT does not keep a Windows server from binding anyway.
  const BOOL on = TRUE;
  setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on), sizeof on);
}

long SendSome(Socket s, const std::uint8_t* data, std::size_t size) {
  // Winsock takes an int length. A larger buffer is sent in part, and the caller goes on from the
  // count returned.
  const int chunk = static_cast<int>(std::min<std::size_t>(size, INT_MAX));
  return ::send(s, reinterpret_cast<const char*>(data), chunk, 0);
}

bool TryAgain() {
  return WSAGetLastError() == WSAEWOULDBLOCK;
}

long ReceiveSome(Socket s, std::uint8_t* buffer, std::size_t capacity) {
  const int chunk = static_cast<int>(std::min<std::size_t>(capacity, INT_MAX));
  return ::recv(s, reinterpret_cast<char*>(buffer), chunk, 0);
}

long SendDatagram(Socket s, const void* data, std::size_t size, const sockaddr_in& to) {
  return ::sendto(s, static_cast<const char*>(data), static_cast<int>(size), 0,
                  reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

int PollSockets(pollfd* fds, std::size_t count, std::optional<std::chrono::nanoseconds> wait) {
  int timeoutMs = -1;
  if (wait) {
    // Rounded up: a wait that ends early only costs one more pass.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*wait).count();
    // A deadline already past must become 0, as a negative timeout waits forever. A wait of 1.2 ms
    // becomes 2 ms.
    timeoutMs = static_cast<int>(std::clamp<long long>(ms, 0, INT_MAX));
  }
  return WSAPoll(fds, static_cast<ULONG>(count), timeoutMs);
}

std::string SocketErrorText() {
  const int code = WSAGetLastError();
  char text[256] = {};
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                     static_cast<DWORD>(code), 0, text, sizeof text, nullptr);
  std::string result(text, length);
  // System messages end in a full stop and a line break, which would spoil a text placed inside a
  // longer one.
  while (!result.empty() && (result.back() == '\n' || result.back() == '\r' ||
                             result.back() == ' ' || result.back() == '.')) {
    result.pop_back();
  }
  return result.empty() ? "Winsock error " + std::to_string(code) : result;
}

#else

SocketSystem::SocketSystem() = default;

SocketSystem::~SocketSystem() = default;

Socket OpenSocket(int type) {
  return ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
}

Socket AcceptSocket(Socket listener) {
  // The close-on-exec flag is not inherited from the listener, so it is asked for here.
  return ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
}

void CloseSocket(Socket s) {
  if (s != kNoSocket) ::close(s);
}

void ReservePort(Socket s, int type) {
  // On a UDP socket SO_REUSEADDR would let a second simulator share the port.
  if (type != SOCK_STREAM) return;
  const int on = 1;
  // Lets a restarted server bind while old connections on the port are still in TIME_WAIT.
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

long SendSome(Socket s, const std::uint8_t* data, std::size_t size) {
  // Without MSG_NOSIGNAL, sending to a host that has hung up would raise SIGPIPE and by default
  // end the process.
  return ::send(s, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
}

bool TryAgain() {
  return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

long ReceiveSome(Socket s, std::uint8_t* buffer, std::size_t capacity) {
  return ::recv(s, buffer, capacity, 0);
}

long SendDatagram(Socket s, const void* data, std::size_t size, const sockaddr_in& to) {
  return ::sendto(s, data, size, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

int PollSockets(pollfd* fds, std::size_t count, std::optional<std::chrono::nanoseconds> wait) {
  timespec timeout{};
  if (wait) {
    // ppoll rejects a negative time with an error; a caller that simply retries, as Run does,
    // would then spin on an overdue deadline.
    const auto ns = std::max<long long>(0, wait->count());
    // 1.5 s splits into 1 s and 500000000 ns; tv_nsec must stay below one second.
    timeout.tv_sec = static_cast<time_t>(ns / 1000000000);
    timeout.tv_nsec = static_cast<long>(ns % 1000000000);
  }
  return ::ppoll(fds, count, wait ? &timeout : nullptr, nullptr);
}

std::string SocketErrorText() {
  return std::strerror(errno);
}

#endif

}  // namespace qx4sim
