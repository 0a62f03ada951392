/*
 * Runs posted calls, wakeups and timers from one loop, in that order within each turn. Requests
 * are queued under `mutex` and, where they bring new work, signal `wakeUp`; Loop repeats RunTurn
 * until a turn runs nothing, then waits for the next due timer or the deadline. RunUntil and
 * ShowModal share this loop and differ in their end condition. Callbacks run with the mutex
 * released, so they may post, change timers or enter a nested loop.
 */
#include "platform/EventLoopPlatform.h"

#include <algorithm>

namespace qx4 {

EventLoopPlatform::EventLoopPlatform() : loopThread(std::this_thread::get_id()) {}

void EventLoopPlatform::Post(std::function<void()> call) {
  {
    std::lock_guard guard(mutex);
    posted.push_back(std::move(call));
  }
  wakeUp.notify_all();
}

void EventLoopPlatform::StartTimer(TimerClient* owner, int id, std::uint32_t ms) {
  {
    std::lock_guard guard(mutex);
    const auto due = Now() + std::chrono::milliseconds(ms);
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const Timer& t) { return t.owner == owner && t.id == id; });
    if (it == timers.end()) {
      // Restarting a timer replaces its interval and due time, and the fresh order puts it behind
      // others due at the same moment.
      timers.push_back({owner, id, ms, due, nextOrder++});
    } else {
      *it = {owner, id, ms, due, nextOrder++};
    }
  }
  wakeUp.notify_all();
}

void EventLoopPlatform::StopTimer(TimerClient* owner, int id) {
  // No signal is needed: a loop that wakes for a removed timer finds nothing due and waits again.
  std::lock_guard guard(mutex);
  std::erase_if(timers, [&](const Timer& t) { return t.owner == owner && t.id == id; });
}

void EventLoopPlatform::StopTimers(TimerClient* owner) {
  std::lock_guard guard(mutex);
  std::erase_if(timers, [&](const Timer& t) { return t.owner == owner; });
}

void EventLoopPlatform::PostWakeup(Wakeup& target) {
  {
    std::lock_guard guard(mutex);
    // Only the address is queued, so the target must live until it has run or been cancelled.
    wakeups.push_back(&target);
  }
  wakeUp.notify_all();
}

void EventLoopPlatform::CancelWakeup(Wakeup& target) {
  std::lock_guard guard(mutex);
  std::erase(wakeups, &target);
  ForgetWakeup(target);
}

bool EventLoopPlatform::IsTimerRunning(TimerClient* owner, int id) const {
  std::lock_guard guard(mutex);
  return std::any_of(timers.begin(), timers.end(),
                     [&](const Timer& t) { return t.owner == owner && t.id == id; });
}

bool EventLoopPlatform::RunTurn(const std::function<bool()>& done, Clock::time_point deadline,
                                std::unique_lock<std::mutex>& lock) {
  bool ran = false;
  // What the calls post or ask for waits for the next turn, after the timers.
  for (std::size_t n = posted.size(); n > 0 && !posted.empty() && !done(); --n) {
    auto call = std::move(posted.front());
    // Removed before it runs, so a nested loop inside the call cannot run it again. Such a loop
    // may also drain the queue, hence the empty test beside the count.
    posted.pop_front();
    lock.unlock();
    call();
    lock.lock();
    ran = true;
  }
  // Counted after the posted calls, so a wakeup they requested runs in this turn.
  for (std::size_t n = wakeups.size(); n > 0 && !wakeups.empty() && !done(); --n) {
    Wakeup* target = wakeups.front();
    wakeups.erase(wakeups.begin());
    lock.unlock();
    RunWakeup(*target);
    lock.lock();
    ran = true;
  }
  // A timer fired or restarted during this turn has an order from now on.
  const std::uint64_t turnOrder = nextOrder;
  const auto now = Now();
  while (!done()) {
    auto next = timers.end();
    // Searched afresh after each firing, since OnTimer may add or remove timers and invalidate
    // iterators.
    for (auto it = timers.begin(); it != timers.end(); ++it) {
      // If turnOrder is 12, a timer of order 5 that fires gets 12 or more and is passed over until
      // the next turn. Without this a 0 ms timer would keep the turn from ending.
      if (it->order >= turnOrder || it->due > now || it->due > deadline) continue;
      if (next == timers.end() || it->due < next->due ||
          (it->due == next->due && it->order < next->order)) {
        next = it;
      }
    }
    if (next == timers.end()) break;
    TimerClient* owner = next->owner;
    const int id = next->id;
    // Counts from the due time, not from now, so delays do not add up: a 100 ms timer due at 1000
    // but run at 1030 is next due at 1100.
    next->due += std::chrono::milliseconds(next->intervalMs);
    next->order = nextOrder++;
    lock.unlock();
    owner->OnTimer(id);
    lock.lock();
    ran = true;
  }
  return ran;
}

bool EventLoopPlatform::Loop(const std::function<bool()>& done, Clock::time_point deadline) {
  std::unique_lock lock(mutex);
  while (!done()) {
    if (RunTurn(done, deadline, lock)) continue;
    auto wakeAt = deadline;
    for (const Timer& t : timers) wakeAt = std::min(wakeAt, t.due);
    // Timers due before the deadline hold this back, so overdue ones still fire first.
    if (wakeAt == deadline && Now() >= deadline) return true;
    if (!WaitUntil(lock, wakeAt)) return false;
  }
  return true;
}

void EventLoopPlatform::RunUntil(Clock::time_point deadline) {
  {
    std::lock_guard guard(mutex);
    // Clears the mark of an earlier Quit, so only one made from here on ends this run.
    quitting = false;
  }
  Loop([this] { return quitting; }, deadline);
}

void EventLoopPlatform::Quit() {
  {
    std::lock_guard guard(mutex);
    quitting = true;
  }
  wakeUp.notify_all();
}

void EventLoopPlatform::ShowModal(ModalWait& wait, const std::string&) {
  ++modalDepth;
  // Has no time limit; timers and posted calls keep running while the dialog is open.
  Loop([&] { return wait.IsClosed(); }, Clock::time_point::max());
  --modalDepth;
}

void EventLoopPlatform::WakeModal(ModalWait&) {
  wakeUp.notify_all();
}

}  // namespace qx4
