/*
 * Opens bound server sockets and sends whole buffers through sockets whose sends do not block.
 * OpenBoundSocket hands back either a ready socket or kNoSocket with the reason in error. SendAll
 * takes turns between sending what fits and polling for room, and a second socket can end that
 * wait.
 */
#include "sim/SocketUtil.h"

namespace qx4sim {

Socket OpenBoundSocket(int type, const std::string& address, std::uint16_t port,
                       std::string& error) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_ANY);
  // An empty address skips the parse and keeps INADDR_ANY.
  if (!address.empty() && inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1) {
    error = "not an IPv4 address: " + address;
    return kNoSocket;
  }
  Socket fd = OpenSocket(type);
  if (fd == kNoSocket) {
    error = "socket: " + SocketErrorText();
    return kNoSocket;
  }
  ReservePort(fd, type);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
      (type == SOCK_STREAM && listen(fd, 8) != 0)) {
    // The text is taken before the close, which could replace the last error.
    error = "port " + std::to_string(port) + ": " + SocketErrorText();
    CloseFd(fd);
    return kNoSocket;
  }
  return fd;
}

// After a bind to port 0 this tells the port the system chose; 0 means failure.
std::uint16_t LocalPort(Socket fd) {
  sockaddr_in addr{};
  socklen_t length = sizeof addr;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) return 0;
  return ntohs(addr.sin_port);
}

bool SendAll(Socket fd, const std::uint8_t* data, std::size_t size, Socket stopFd) {
  while (size > 0) {
    const long n = SendSome(fd, data, size);
    if (n > 0) {
      data += n;
      size -= static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && !TryAgain()) return false;
    // Without a stop socket only the first entry is polled, and the second keeps its zero revents.
    pollfd fds[2] = {{fd, POLLOUT, 0}, {stopFd, POLLIN, 0}};
    if (PollSockets(fds, stopFd != kNoSocket ? 2 : 1, std::nullopt) < 0 && !TryAgain()) {
      return false;
    }
    if ((fds[1].revents & POLLIN) != 0) return false;
    if ((fds[0].revents & (POLLERR | POLLHUP)) != 0) return false;
  }
  return true;
}

void CloseFd(Socket& fd) {
  CloseSocket(fd);
  fd = kNoSocket;
}

}  // namespace qx4sim
