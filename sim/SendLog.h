// The --send-log file: the monotonic clock's time, in nanoseconds, at which each data
// message went out, one a line. Lets a measurement on the same machine tell how long a
// message took to reach the screen. Only the serving thread writes it.
#pragma once

#include <cstdio>
#include <string>

namespace qx4sim {

class SendLog {
 public:
  SendLog() = default;
  ~SendLog();
  SendLog(const SendLog&) = delete;
  SendLog& operator=(const SendLog&) = delete;

  bool Open(const std::string& path);
  void Sent();  // a data message has just been handed to the socket

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace qx4sim
