// A plain event loop: posted calls and timers handled on the thread that runs
// the loop. Subclasses decide what time is and how the loop waits for it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Platform.h"

namespace qx4 {

class EventLoopPlatform : public Platform {
 public:
  EventLoopPlatform();

  void Post(std::function<void()> call) override;
  void StartTimer(TimerClient* owner, int id, std::uint32_t ms) override;
  void StopTimer(TimerClient* owner, int id) override;
  void StopTimers(TimerClient* owner) override;
  void CancelWakeup(Wakeup& target) override;
  bool IsTimerRunning(TimerClient* owner, int id) const;

  // Handles events until Quit (from any thread) or until `deadline` has passed.
  void RunUntil(Clock::time_point deadline);
  void RunFor(std::chrono::milliseconds duration) { RunUntil(Now() + duration); }
  void Quit();

  // How deep the modal waits are nested now.
  int ModalDepth() const { return modalDepth; }

 protected:
  void ShowModal(ModalWait& wait, const std::string& text) override;
  void WakeModal(ModalWait& wait) override;
  bool OnUiThread() const override { return std::this_thread::get_id() == loopThread; }
  void PostWakeup(Wakeup& target) override;

  // Waits until `deadline`, a post or a wake-up, whichever comes first; the lock
  // is held on entry and exit. Returns false when the wait can never end (virtual
  // time with nothing left to happen).
  virtual bool WaitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point deadline) = 0;
  std::condition_variable wakeUp;

 private:
  struct Timer {
    TimerClient* owner;
    int id;
    std::uint32_t intervalMs;
    Clock::time_point due;
    std::uint64_t order;
  };

  // One turn: the posted calls and wake-ups waiting when it began, then each
  // timer due by then (and by `deadline`) once; stops early once `done` says so.
  // False when there was nothing to do.
  bool RunTurn(const std::function<bool()>& done, Clock::time_point deadline,
               std::unique_lock<std::mutex>& lock);
  // Handles events until `done` says so; false when the loop got stuck.
  bool Loop(const std::function<bool()>& done, Clock::time_point deadline);

  mutable std::mutex mutex;
  std::deque<std::function<void()>> posted;
  // Queued once each; a vector keeps its room, so queueing allocates nothing.
  std::vector<Wakeup*> wakeups;
  std::vector<Timer> timers;
  std::uint64_t nextOrder = 0;
  bool quitting = false;
  // The user-interface thread: the one that made the loop.
  const std::thread::id loopThread;
  int modalDepth = 0;
};

}  // namespace qx4
