// The few services the Qt-free core needs from "the user-interface thread":
// posted calls, a bounded synchronous hand-off, timers by (owner, id), a modal
// wait that keeps handling timers and posted calls, and a monotonic clock.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace qx4 {

// Receives the expiries of the timers it starts. Like window timers, a timer
// repeats until it is stopped; starting it again with the same id re-arms it.
class TimerClient {
 public:
  virtual ~TimerClient() = default;
  virtual void OnTimer(int id) = 0;
};

// A call that any thread may ask the user-interface thread to make. Asks made
// before the call runs merge into one, and asking allocates nothing, so a
// producer may ask once for every item it hands over.
class Wakeup {
 public:
  virtual ~Wakeup() = default;
  virtual void OnWakeup() = 0;

 private:
  friend class Platform;
  std::atomic<bool> pending{false};
};

// One modal wait: RunModal returns once Close has been called.
class ModalWait {
 public:
  bool IsClosed() const { return closed.load(); }
  // Lets the user end the wait (Escape, or a button with `caption` on its
  // popup); set before the wait runs.
  void AllowCancel(std::string caption) { cancelCaption = std::move(caption); }
  const std::string& CancelCaption() const { return cancelCaption; }
  // Whether the user ended it.
  bool Cancelled() const { return cancelled.load(); }

 private:
  friend class Platform;
  std::atomic<bool> closed{false};
  std::atomic<bool> cancelled{false};
  std::string cancelCaption;  // empty: the user cannot end it
};

class Platform {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~Platform() = default;

  // Runs `call` on the user-interface thread later. Callable from any thread.
  virtual void Post(std::function<void()> call) = 0;

  // Makes `target` run OnWakeup on the user-interface thread later; callable
  // from any thread. Each turn of the loop runs the posted calls and wake-ups
  // that were waiting when the turn began and then the timers that are due, so
  // a flood of either never keeps a timer from its turn.
  void Wake(Wakeup& target) {
    if (!target.pending.exchange(true)) PostWakeup(target);
  }
  // A wake-up asked for earlier no longer runs. User-interface thread, once
  // nobody asks for `target` any more.
  virtual void CancelWakeup(Wakeup& target) = 0;

  // Runs `call` on the user-interface thread and waits until it has run, at most
  // boundMs, and gives up early once `cancelled` becomes true. A call that has
  // started is waited for past boundMs (it may use data that lives only as long
  // as this wait), but not once `cancelled` is true: the call itself may be what
  // stops the endpoint, and it must then not read such data after the stop.
  // Returns whether the call ran to its end. Any thread but the user-interface
  // thread.
  bool Invoke(std::function<void()> call, std::uint32_t boundMs,
              const std::atomic<bool>& cancelled);

  virtual void StartTimer(TimerClient* owner, int id, std::uint32_t ms) = 0;
  virtual void StopTimer(TimerClient* owner, int id) = 0;
  // Stops every timer of `owner` (used when the owner goes away).
  virtual void StopTimers(TimerClient* owner) = 0;

  // Shows `text` as a popup and handles timers and posted calls until `wait` is
  // closed. Nested waits are allowed.
  void RunModal(ModalWait& wait, const std::string& text);
  // Ends a wait; may be called from inside the wait's own handlers.
  void CloseModal(ModalWait& wait);

  // Monotonic time; safe to read from any thread.
  virtual Clock::time_point Now() const = 0;

 protected:
  virtual void ShowModal(ModalWait& wait, const std::string& text) = 0;
  // Wakes the loop that runs `wait` so that it notices the close.
  virtual void WakeModal(ModalWait& wait) = 0;
  virtual bool OnUiThread() const = 0;
  // Queues `target`, which was not queued, to be run by RunWakeup.
  virtual void PostWakeup(Wakeup& target) = 0;
  static void RunWakeup(Wakeup& target) {
    // Cleared first: an ask made while the call runs gets a run of its own.
    target.pending.store(false);
    target.OnWakeup();
  }
  static void ForgetWakeup(Wakeup& target) { target.pending.store(false); }
  static void MarkClosed(ModalWait& wait, bool closed) { wait.closed.store(closed); }
  // The user ended a wait that allows it.
  static void CancelModal(ModalWait& wait) {
    wait.cancelled.store(true);
    wait.closed.store(true);
  }
};

}  // namespace qx4
