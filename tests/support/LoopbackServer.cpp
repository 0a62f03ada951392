#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "LoopbackAddress.h"

namespace qx4::test {

LoopbackServer::LoopbackServer() {
  listener = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in a = LoopbackAddress(0);
  ::bind(listener, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  ::listen(listener, 4);
  port = ntohs(BoundAddress(listener).sin_port);
}

LoopbackServer::~LoopbackServer() {
  HangUp();
  ::close(listener);
}

bool LoopbackServer::Accept() {
  pollfd p{listener, POLLIN, 0};
  if (::poll(&p, 1, 5000) != 1) return false;
  HangUp();
  client = ::accept(listener, nullptr, nullptr);
  return client >= 0;
}

bool LoopbackServer::AcceptPending() {
  pollfd p{listener, POLLIN, 0};
  if (::poll(&p, 1, 0) != 1) return false;
  HangUp();
  client = ::accept(listener, nullptr, nullptr);
  return client >= 0;
}

bool LoopbackServer::Send(const std::vector<std::uint8_t>& bytes) {
  return ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
         static_cast<ssize_t>(bytes.size());
}

std::vector<std::uint8_t> LoopbackServer::Receive(std::size_t count, int timeoutMs) {
  std::vector<std::uint8_t> bytes;
  while (bytes.size() < count) {
    pollfd p{client, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) != 1) break;
    std::uint8_t chunk[256];
    const ssize_t r = ::recv(client, chunk, std::min(sizeof chunk, count - bytes.size()), 0);
    if (r <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + r);
  }
  return bytes;
}

std::vector<std::uint8_t> LoopbackServer::Drain() {
  std::vector<std::uint8_t> bytes;
  if (client < 0) return bytes;
  std::uint8_t chunk[512];
  for (;;) {
    const ssize_t r = ::recv(client, chunk, sizeof chunk, MSG_DONTWAIT);
    if (r <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + r);
  }
  return bytes;
}

void LoopbackServer::HangUp() {
  if (client >= 0) ::close(client);
  client = -1;
}

std::string LoopbackServer::ClosedPortText() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in a = LoopbackAddress(0);
  ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  const std::uint16_t port = ntohs(BoundAddress(s).sin_port);
  ::close(s);
  return std::to_string(port);
}

}  // namespace qx4::test
