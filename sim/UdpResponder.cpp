/*
 * Answers discovery datagrams from one loop, which Start hands to the service thread and which
 * ends when WaitReadable returns false. Each datagram is judged alone; nothing is remembered about
 * a peer.
 */
#include "sim/UdpResponder.h"

#include <cstring>

namespace qx4sim {

bool UdpResponder::Start(const std::string& address, std::uint16_t port, std::string& error) {
  return service_.Start(SOCK_DGRAM, address, port, error, [this] { Run(); });
}

void UdpResponder::Stop() {
  service_.Stop();
}

void UdpResponder::Run() {
  // The literal's closing zero is left out: 14 bytes asked, 6 answered.
  constexpr std::size_t kRequestSize = sizeof kDiscoveryRequest - 1;
  std::uint8_t buffer[512];
  while (service_.WaitReadable()) {
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    const long n = recvfrom(service_.Fd(), reinterpret_cast<char*>(buffer), sizeof buffer, 0,
                            reinterpret_cast<sockaddr*>(&peer), &peerLength);
    // A failed receive has a negative count and is skipped here too.
    if (n == static_cast<long>(kRequestSize) &&
        std::memcmp(buffer, kDiscoveryRequest, kRequestSize) == 0) {
      sendto(service_.Fd(), kDiscoveryReply, sizeof kDiscoveryReply - 1, 0,
             reinterpret_cast<const sockaddr*>(&peer), peerLength);
    }
  }
}

}  // namespace qx4sim
