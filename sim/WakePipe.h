// A pipe whose write end wakes the threads polling its read end; how the servers are stopped.
#pragma once

#include "sim/SocketSystem.h"

namespace qx4sim {

class WakePipe {
 public:
  WakePipe();
  ~WakePipe();
  WakePipe(const WakePipe&) = delete;
  WakePipe& operator=(const WakePipe&) = delete;
  bool Valid() const { return fds_[0] != kNoSocket; }
  Socket ReadFd() const { return fds_[0]; }
  void Signal();

 private:
  SocketSystem sockets_;
  Socket fds_[2] = {kNoSocket, kNoSocket};
};

}  // namespace qx4sim
