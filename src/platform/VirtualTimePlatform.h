// The event loop of unit tests: time stands still while there is something to
// do and jumps to the next timer otherwise, so seconds of retries run at once
// and every expiry happens exactly on time.
#pragma once

#include <string>
#include <vector>

#include "platform/EventLoopPlatform.h"

namespace qx4 {

class VirtualTimePlatform : public EventLoopPlatform {
 public:
  Clock::time_point Now() const override { return Clock::time_point(now.load()); }
  // Milliseconds since the platform was made, for readable test expectations.
  double ElapsedMs() const;
  // Lets `duration` pass inside a handler, as work on a slow machine would.
  void Spend(Clock::duration duration) { now.store(now.load() + duration); }
  // True once a modal wait found nothing left that could ever close it.
  bool Stuck() const { return stuck; }
  // Texts of the modal waits shown so far. Kept by this loop alone: the real-time
  // loop of the gate shows waits at every reconnect for as long as it runs.
  const std::vector<std::string>& ModalTexts() const { return modalTexts; }

 protected:
  bool WaitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point deadline) override;
  void ShowModal(ModalWait& wait, const std::string& text) override;

 private:
  // Starts at an arbitrary, fixed hour so that time stamps are never zero.
  static constexpr Clock::duration kStart = std::chrono::hours(1);
  std::atomic<Clock::duration> now{kStart};
  bool stuck = false;
  std::vector<std::string> modalTexts;
};

}  // namespace qx4
