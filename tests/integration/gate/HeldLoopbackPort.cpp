/*
 * Gets a free loopback port from the system by binding a socket to port 0, and gives it back when
 * the destructor closes that socket.
 */
#include "HeldLoopbackPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qx4::test {

HeldLoopbackPort::HeldLoopbackPort() : fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const int on = 1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // SO_REUSEADDR has to be set before bind. If a step fails, number stays 0.
  if (fd >= 0 && setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
      bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    number = ntohs(address.sin_port);
  }
}

HeldLoopbackPort::~HeldLoopbackPort() {
  if (fd >= 0) close(fd);
}

}  // namespace qx4::test
