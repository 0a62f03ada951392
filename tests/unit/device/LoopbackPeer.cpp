/*
 * Binds with port 0, so the system picks a free port and getsockname reads it back for Port.
 * Accept must succeed before Drain can return anything.
 */
#include "LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qx4::test {

LoopbackPeer::LoopbackPeer() {
  listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ::bind(listener, reinterpret_cast<sockaddr*>(&address), size);
  ::listen(listener, 4);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  port = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
  if (connection >= 0) ::close(connection);
  ::close(listener);
}

bool LoopbackPeer::Accept() {
  // Waits up to two seconds, so a client that never connects gives false instead of a hang in
  // accept.
  pollfd entry{listener, POLLIN, 0};
  if (::poll(&entry, 1, 2000) != 1) return false;
  if (connection >= 0) ::close(connection);
  connection = ::accept(listener, nullptr, nullptr);
  return connection >= 0;
}

std::vector<std::uint8_t> LoopbackPeer::Drain() {
  std::vector<std::uint8_t> out;
  if (connection < 0) return out;
  std::uint8_t buffer[512];
  for (;;) {
    const ssize_t n = ::recv(connection, buffer, sizeof buffer, MSG_DONTWAIT);
    // Zero means the other end closed; a negative value usually means nothing is waiting.
    if (n <= 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  return out;
}

}  // namespace qx4::test
