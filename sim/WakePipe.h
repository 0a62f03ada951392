// A pipe whose write end wakes the threads polling its read end; how the servers are stopped.
#pragma once

namespace qx4sim {

class WakePipe {
 public:
  WakePipe();
  ~WakePipe();
  WakePipe(const WakePipe&) = delete;
  WakePipe& operator=(const WakePipe&) = delete;
  bool Valid() const { return fds_[0] >= 0; }
  int ReadFd() const { return fds_[0]; }
  void Signal();

 private:
  int fds_[2] = {-1, -1};
};

}  // namespace qx4sim
