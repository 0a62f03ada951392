/*
 * Start binds the socket before it launches the thread, so serve finds the socket and port ready.
 * Stop signals, joins and then closes, so the thread cannot poll a closed socket.
 */
#include "sim/ServiceThread.h"

#include "sim/SocketUtil.h"

namespace qx4sim {

bool ServiceThread::Start(int type, const std::string& address, std::uint16_t port,
                          std::string& error, std::function<void()> serve) {
  fd_ = OpenBoundSocket(type, address, port, error);
  if (fd_ == kNoSocket) return false;
  port_ = LocalPort(fd_);
  thread_ = std::thread(std::move(serve));
  return true;
}

void ServiceThread::Stop() {
  if (thread_.joinable()) {
    wake_.Signal();
    thread_.join();
  }
  CloseFd(fd_);
  port_ = 0;
}

bool ServiceThread::WaitReadable() const {
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_.ReadFd(), POLLIN, 0}};
    if (PollSockets(fds, 2, std::nullopt) < 0) continue;
    // Tested first, so a stop wins even while traffic keeps the socket readable.
    if ((fds[1].revents & POLLIN) != 0) return false;
    if ((fds[0].revents & POLLIN) != 0) return true;
  }
}

}  // namespace qx4sim
