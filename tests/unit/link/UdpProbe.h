// A UDP socket that plays one discovery peer in the link tests, on the address of the
// endpoint under test.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "link/SocketAddress.h"
#include "sim/SocketSystem.h"

namespace qx4::test {

class UdpProbe {
 public:
  explicit UdpProbe(const SocketAddress& host);
  ~UdpProbe();
  UdpProbe(const UdpProbe&) = delete;
  UdpProbe& operator=(const UdpProbe&) = delete;

  // Where the endpoint sees this probe, as a peer record.
  SocketAddress Address() const;
  void SendTo(const SocketAddress& to, const std::string& text);
  // The next datagram, or nothing when none arrives within `timeoutMs`.
  std::optional<std::string> Receive(int timeoutMs);

  // A port on 127.0.0.1 that is free for the endpoint under test.
  static std::uint16_t FreePort();

 private:
  qx4sim::Socket socket = qx4sim::kNoSocket;
};

}  // namespace qx4::test
