// The few services the Qt-free core needs from "the user-interface thread":
// posted calls, a bounded synchronous hand-off, timers by (owner, id), a modal
// wait that keeps handling timers and posted calls, and a monotonic clock.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace qx4 {

// Receives the expiries of the timers it starts. Like window timers, a timer
// repeats until it is stopped; starting it again with the same id re-arms it.
class TimerClient {
 public:
  virtual ~TimerClient() = default;
  virtual void OnTimer(int id) = 0;
};

// One modal wait: RunModal returns once Close has been called.
class ModalWait {
 public:
  bool IsClosed() const { return closed.load(); }

 private:
  friend class Platform;
  std::atomic<bool> closed{false};
};

class Platform {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~Platform() = default;

  // Runs `call` on the user-interface thread later. Callable from any thread.
  virtual void Post(std::function<void()> call) = 0;

  // Runs `call` on the user-interface thread and waits until it has run, at most
  // boundMs, and gives up early once `cancelled` becomes true. Returns whether the
  // call ran. Callable from any thread but the user-interface thread.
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
  static void MarkClosed(ModalWait& wait, bool closed) { wait.closed.store(closed); }
};

}  // namespace qx4
