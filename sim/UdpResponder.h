// The adapter's discovery responder: answers the 14-byte request "Discovering..." with a short
// datagram to its sender, on a thread of its own.
#pragma once

#include <cstdint>
#include <string>

#include "sim/ServiceThread.h"

namespace qx4sim {

inline constexpr char kDiscoveryRequest[] = "Discovering...";
inline constexpr char kDiscoveryReply[] = "QX4LAN";

class UdpResponder {
 public:
  UdpResponder() = default;
  ~UdpResponder() { Stop(); }
  UdpResponder(const UdpResponder&) = delete;
  UdpResponder& operator=(const UdpResponder&) = delete;

  bool Start(const std::string& address, std::uint16_t port, std::string& error);
  void Stop();
  std::uint16_t Port() const { return service_.Port(); }

 private:
  void Run();

  ServiceThread service_;
};

}  // namespace qx4sim
