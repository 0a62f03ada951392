/*
 * Plays a peer with a plain UDP socket that is bound on construction to the given host address and
 * closed on destruction. SocketAddress and sockaddr_in both keep port and address in network byte
 * order here, so the fields are copied without conversion.
 */
#include "UdpProbe.h"

#include <chrono>

#include "LoopbackAddress.h"

namespace qx4::test {

UdpProbe::UdpProbe(const SocketAddress& host) {
  socket = qx4sim::OpenSocket(SOCK_DGRAM);
  sockaddr_in a = LoopbackAddress(0);
  a.sin_addr.s_addr = host.address;
  ::bind(socket, reinterpret_cast<const sockaddr*>(&a), sizeof a);
}

UdpProbe::~UdpProbe() {
  qx4sim::CloseSocket(socket);
}

SocketAddress UdpProbe::Address() const {
  const sockaddr_in a = BoundAddress(socket);
  SocketAddress result;
  result.family = kAfInet;
  result.port = a.sin_port;
  result.address = a.sin_addr.s_addr;
  return result;
}

void UdpProbe::SendTo(const SocketAddress& to, const std::string& text) {
  sockaddr_in a = LoopbackAddress(0);
  a.sin_port = to.port;
  a.sin_addr.s_addr = to.address;
  qx4sim::SendDatagram(socket, text.data(), text.size(), a);
}

// Nullopt stands for a timeout or an error; an empty datagram has r == 0 and gives an empty
// string.
std::optional<std::string> UdpProbe::Receive(int timeoutMs) {
  pollfd p{socket, POLLIN, 0};
  if (qx4sim::PollSockets(&p, 1, std::chrono::milliseconds(timeoutMs)) != 1) return std::nullopt;
  std::uint8_t buffer[512];
  const long r = qx4sim::ReceiveSome(socket, buffer, sizeof buffer);
  if (r < 0) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(r));
}

std::uint16_t UdpProbe::FreePort() {
  const qx4sim::Socket s = qx4sim::OpenSocket(SOCK_DGRAM);
  const sockaddr_in a = LoopbackAddress(0);
  ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  const std::uint16_t port = ntohs(BoundAddress(s).sin_port);
  // The socket has to go before the number is returned, or the caller could not bind the port
  // itself.
  qx4sim::CloseSocket(s);
  return port;
}

}  // namespace qx4::test
