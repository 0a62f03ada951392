#include "platform/RealTimePlatform.h"

namespace qx4 {

bool RealTimePlatform::WaitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point deadline) {
  if (deadline == Clock::time_point::max()) {
    wakeUp.wait(lock);
  } else {
    wakeUp.wait_until(lock, deadline);
  }
  return true;
}

}  // namespace qx4
