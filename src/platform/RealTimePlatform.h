// The event loop of the command-line client and the integration tests: real
// monotonic time, and a thread that sleeps until the next timer or post.
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/EventLoopPlatform.h"

namespace qx4 {

class RealTimePlatform : public EventLoopPlatform {
 public:
  Clock::time_point Now() const override { return Clock::now(); }

  // Closes every modal wait now shown and every one shown until Resume, so that
  // whatever waits gives up at once. Callable from any thread (not from a signal
  // handler): the command-line client's answer to SIGINT and SIGTERM.
  void Interrupt();
  void Resume();
  bool Interrupted() const { return interrupted.load(); }

 protected:
  bool WaitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point deadline) override;
  void ShowModal(ModalWait& wait, const std::string& text) override;

 private:
  std::mutex modalLock;  // guards `shown`; taken by the interrupting thread
  std::vector<ModalWait*> shown;
  std::atomic<bool> interrupted{false};
};

}  // namespace qx4
