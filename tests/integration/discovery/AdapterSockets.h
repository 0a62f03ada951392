// An adapter's side of discovery inside a namespace the test made: a UDP
// socket on the discovery port, and the datagrams it takes and sends.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "TestNetwork.h"
#include "link/LinkProtocol.h"

namespace qx4::test {

// How long a wait may last before the test calls it hung; no bound on its speed.
inline constexpr auto kHangGuard = std::chrono::seconds(60);

// A UDP socket bound to `port` on every address inside namespace `name`.
inline int UdpSocketIn(const std::string& name, std::uint16_t port) {
  int s = -1;
  TestNetwork::RunIn(name, [&] {
    s = ::socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  });
  return s;
}

// A UDP socket on the discovery port inside namespace `name`, as an adapter has one.
inline int AdapterSocket(const std::string& name) {
  return UdpSocketIn(name, link::kDiscoveryPort);
}

// The next datagram on `s` within `wait`; none gives an empty text and `from` untouched.
inline std::string Receive(int s, sockaddr_in& from,
                           std::chrono::milliseconds wait = std::chrono::seconds(2)) {
  pollfd p{s, POLLIN, 0};
  if (::poll(&p, 1, static_cast<int>(wait.count())) != 1) return "";
  char buffer[512];
  socklen_t length = sizeof from;
  const ssize_t n =
      ::recvfrom(s, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : "";
}

inline void SendTo(int s, const std::string& payload, const sockaddr_in& to) {
  ::sendto(s, payload.data(), payload.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

}  // namespace qx4::test
