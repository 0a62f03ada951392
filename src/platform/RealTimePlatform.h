// The event loop of the command-line client and the integration tests: real
// monotonic time, and a thread that sleeps until the next timer or post.
#pragma once

#include "platform/EventLoopPlatform.h"

namespace qx4 {

class RealTimePlatform : public EventLoopPlatform {
 public:
  Clock::time_point Now() const override { return Clock::now(); }

 protected:
  bool WaitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point deadline) override;
};

}  // namespace qx4
