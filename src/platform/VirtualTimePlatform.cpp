/*
 * Replaces sleeping with a stored clock that jumps to the deadline the base loop waits for, and
 * notes each modal text before showing it.
 */
#include "platform/VirtualTimePlatform.h"

namespace qx4 {

double VirtualTimePlatform::ElapsedMs() const {
  return std::chrono::duration<double, std::milli>(now.load() - kStart).count();
}

bool VirtualTimePlatform::WaitUntil(std::unique_lock<std::mutex>&, Clock::time_point deadline) {
  if (deadline == Clock::time_point::max()) {
    stuck = true;
    return false;
  }
  // A deadline already past leaves the clock alone, so waiting never turns time back.
  if (deadline.time_since_epoch() > now.load()) now.store(deadline.time_since_epoch());
  return true;
}

void VirtualTimePlatform::ShowModal(ModalWait& wait, const std::string& text) {
  modalTexts.push_back(text);
  EventLoopPlatform::ShowModal(wait, text);
}

}  // namespace qx4
