// The simulator's own view of the socket system: Winsock on Windows, BSD sockets elsewhere.
// Every difference between the two that the simulator and its tests meet is here.
#pragma once

#ifdef _WIN32
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0600  // WSAPoll, inet_pton
#endif
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#endif

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace qx4sim {

#ifdef _WIN32
using Socket = SOCKET;
inline constexpr Socket kNoSocket = INVALID_SOCKET;
#else
using Socket = int;
inline constexpr Socket kNoSocket = -1;
#endif

// Keeps the socket library started while it lives; Winsock refuses every call before
// its start and counts starts, so each owner of sockets can hold one.
class SocketSystem {
 public:
  SocketSystem();
  ~SocketSystem();
  SocketSystem(const SocketSystem&) = delete;
  SocketSystem& operator=(const SocketSystem&) = delete;

#ifdef _WIN32
 private:
  bool started_ = false;
#endif
};

// An IPv4 socket of `type` (SOCK_STREAM or SOCK_DGRAM), not inherited by child processes.
Socket OpenSocket(int type);
// The next connection of a listening socket; its sends never block (see SendSome).
Socket AcceptSocket(Socket listener);
void CloseSocket(Socket s);
// Before the bind of a server socket of `type`: no other socket may share its port, and a
// restart may take a TCP port while connections of the last run linger.
void ReservePort(Socket s, int type);
// Sends what fits without waiting: the count, or -1. A peer that went away gives an
// error, never a signal.
long SendSome(Socket s, const std::uint8_t* data, std::size_t size);
// The last call failed only for a full buffer or an interruption: repeat it.
bool TryAgain();
long ReceiveSome(Socket s, std::uint8_t* buffer, std::size_t capacity);
long SendDatagram(Socket s, const void* data, std::size_t size, const sockaddr_in& to);
// poll() over sockets only; no wait means without limit.
int PollSockets(pollfd* fds, std::size_t count, std::optional<std::chrono::nanoseconds> wait);
// The text of the last socket call's failure.
std::string SocketErrorText();

}  // namespace qx4sim
