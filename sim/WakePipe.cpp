#include "sim/WakePipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

#include "sim/SocketUtil.h"

namespace qx4sim {

WakePipe::WakePipe() {
  if (pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) fds_[0] = fds_[1] = -1;
}

WakePipe::~WakePipe() {
  CloseFd(fds_[0]);
  CloseFd(fds_[1]);
}

void WakePipe::Signal() {
  const std::uint8_t byte = 1;
  if (fds_[1] >= 0) (void)!write(fds_[1], &byte, 1);
}

}  // namespace qx4sim
