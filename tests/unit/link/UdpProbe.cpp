#include "UdpProbe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LoopbackAddress.h"

namespace qx4::test {

UdpProbe::UdpProbe() {
  socket = ::socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in a = LoopbackAddress(0);
  ::bind(socket, reinterpret_cast<const sockaddr*>(&a), sizeof a);
}

UdpProbe::~UdpProbe() {
  ::close(socket);
}

SocketAddress UdpProbe::Address() const {
  const sockaddr_in a = BoundAddress(socket);
  SocketAddress result;
  result.family = kAfInet;
  result.port = a.sin_port;
  result.address = a.sin_addr.s_addr;
  return result;
}

void UdpProbe::SendTo(std::uint16_t port, const std::string& text) {
  const sockaddr_in a = LoopbackAddress(port);
  ::sendto(socket, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&a), sizeof a);
}

std::optional<std::string> UdpProbe::Receive(int timeoutMs) {
  pollfd p{socket, POLLIN, 0};
  if (::poll(&p, 1, timeoutMs) != 1) return std::nullopt;
  char buffer[512];
  const ssize_t r = ::recv(socket, buffer, sizeof buffer, 0);
  if (r < 0) return std::nullopt;
  return std::string(buffer, static_cast<std::size_t>(r));
}

std::uint16_t UdpProbe::FreePort() {
  const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in a = LoopbackAddress(0);
  ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  const std::uint16_t port = ntohs(BoundAddress(s).sin_port);
  ::close(s);
  return port;
}

}  // namespace qx4::test
