#include "sim/UdpResponder.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstring>

#include "sim/SocketUtil.h"

namespace qx4sim {

bool UdpResponder::Start(const std::string& address, std::uint16_t port, std::string& error) {
  fd_ = OpenBoundSocket(SOCK_DGRAM, address, port, error);
  if (fd_ < 0) return false;
  port_ = LocalPort(fd_);
  thread_ = std::thread([this] { Run(); });
  return true;
}

void UdpResponder::Stop() {
  if (thread_.joinable()) {
    wake_.Signal();
    thread_.join();
  }
  CloseFd(fd_);
  port_ = 0;
}

void UdpResponder::Run() {
  constexpr std::size_t kRequestSize = sizeof kDiscoveryRequest - 1;
  std::uint8_t buffer[512];
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_.ReadFd(), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if ((fds[1].revents & POLLIN) != 0) return;
    if ((fds[0].revents & POLLIN) == 0) continue;
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    const ssize_t n =
        recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&peer), &peerLength);
    if (n == static_cast<ssize_t>(kRequestSize) &&
        std::memcmp(buffer, kDiscoveryRequest, kRequestSize) == 0) {
      sendto(fd_, kDiscoveryReply, sizeof kDiscoveryReply - 1, 0,
             reinterpret_cast<const sockaddr*>(&peer), peerLength);
    }
  }
}

}  // namespace qx4sim
