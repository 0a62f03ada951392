/*
 * Gives pollers a socket or descriptor that turns readable on Signal and stays so until the byte
 * is read, which nothing here does. A failed constructor leaves both ends kNoSocket; Signal then
 * does nothing.
 */
#include "sim/WakePipe.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace qx4sim {

#ifdef _WIN32

// WSAPoll waits on sockets only: the pipe is a loopback datagram socket that sends to itself.
WakePipe::WakePipe() {
  const Socket s = OpenSocket(SOCK_DGRAM);
  sockaddr_in self{};
  self.sin_family = AF_INET;
  self.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof self;
  // Port 0 lets the system choose, getsockname learns the choice, and the connect makes send()
  // come back here.
  if (s == kNoSocket || bind(s, reinterpret_cast<const sockaddr*>(&self), length) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&self), &length) != 0 ||
      connect(s, reinterpret_cast<const sockaddr*>(&self), length) != 0) {
    CloseSocket(s);
    return;
  }
  fds_[0] = fds_[1] = s;
}

WakePipe::~WakePipe() {
  CloseSocket(fds_[0]);
}

void WakePipe::Signal() {
  const char byte = 1;
  if (fds_[1] != kNoSocket) send(fds_[1], &byte, 1, 0);
}

#else

WakePipe::WakePipe() {
  if (pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) fds_[0] = fds_[1] = kNoSocket;
}

WakePipe::~WakePipe() {
  if (fds_[0] != kNoSocket) close(fds_[0]);
  if (fds_[1] != kNoSocket) close(fds_[1]);
}

void WakePipe::Signal() {
  const std::uint8_t byte = 1;
  // A full pipe makes this write fail without waiting, but it is readable already.
  if (fds_[1] != kNoSocket) (void)!write(fds_[1], &byte, 1);
}

#endif

}  // namespace qx4sim
