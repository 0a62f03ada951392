// A UDP socket on 127.0.0.1 that plays one discovery peer in the link tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "link/SocketAddress.h"

namespace qx4::test {

class UdpProbe {
 public:
  UdpProbe();
  ~UdpProbe();
  UdpProbe(const UdpProbe&) = delete;
  UdpProbe& operator=(const UdpProbe&) = delete;

  // Where the endpoint sees this probe, as a peer record.
  SocketAddress Address() const;
  void SendTo(std::uint16_t port, const std::string& text);
  // The next datagram, or nothing when none arrives within `timeoutMs`.
  std::optional<std::string> Receive(int timeoutMs);

  // A port on 127.0.0.1 that is free for the endpoint under test.
  static std::uint16_t FreePort();

 private:
  int socket = -1;
};

}  // namespace qx4::test
