// IPv4 socket addresses on 127.0.0.1 for the tests' own sockets.
#pragma once

#include <cstdint>

#include "sim/SocketSystem.h"

namespace qx4::test {

inline sockaddr_in LoopbackAddress(std::uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// The address a socket is bound to.
inline sockaddr_in BoundAddress(qx4sim::Socket s) {
  sockaddr_in a{};
  socklen_t length = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &length);
  return a;
}

}  // namespace qx4::test
