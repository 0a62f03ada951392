/*
 * Sleeps on the condition variable in real time, and lets another thread close the modal waits
 * being shown.
 */
#include "platform/RealTimePlatform.h"

#include <algorithm>

namespace qx4 {

bool RealTimePlatform::WaitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point deadline) {
  if (deadline == Clock::time_point::max()) {
    wakeUp.wait(lock);
  } else {
    wakeUp.wait_until(lock, deadline);
  }
  // True even with no timer left, as another thread may still post.
  return true;
}

void RealTimePlatform::Interrupt() {
  {
    std::lock_guard guard(modalLock);
    interrupted.store(true);
    for (ModalWait* wait : shown) MarkClosed(*wait, true);
  }
  // A post, unlike a bare notify, cannot slip between the loop's check and its wait.
  Post([] {});
}

void RealTimePlatform::Resume() {
  interrupted.store(false);
}

void RealTimePlatform::ShowModal(ModalWait& wait, const std::string& text) {
  {
    std::lock_guard guard(modalLock);
    // Checked under the lock that Interrupt holds, so a wait starting at that moment is closed by
    // one or the other.
    if (interrupted.load()) MarkClosed(wait, true);
    shown.push_back(&wait);
  }
  EventLoopPlatform::ShowModal(wait, text);
  std::lock_guard guard(modalLock);
  shown.erase(std::find(shown.begin(), shown.end(), &wait));
}

}  // namespace qx4
