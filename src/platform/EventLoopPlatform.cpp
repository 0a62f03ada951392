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
      timers.push_back({owner, id, ms, due, nextOrder++});
    } else {
      *it = {owner, id, ms, due, nextOrder++};
    }
  }
  wakeUp.notify_all();
}

void EventLoopPlatform::StopTimer(TimerClient* owner, int id) {
  std::lock_guard guard(mutex);
  std::erase_if(timers, [&](const Timer& t) { return t.owner == owner && t.id == id; });
}

void EventLoopPlatform::StopTimers(TimerClient* owner) {
  std::lock_guard guard(mutex);
  std::erase_if(timers, [&](const Timer& t) { return t.owner == owner; });
}

bool EventLoopPlatform::IsTimerRunning(TimerClient* owner, int id) const {
  std::lock_guard guard(mutex);
  return std::any_of(timers.begin(), timers.end(),
                     [&](const Timer& t) { return t.owner == owner && t.id == id; });
}

bool EventLoopPlatform::HandleOne(Clock::time_point deadline, std::unique_lock<std::mutex>& lock) {
  if (!posted.empty()) {
    auto call = std::move(posted.front());
    posted.pop_front();
    lock.unlock();
    call();
    lock.lock();
    return true;
  }
  auto next = std::min_element(timers.begin(), timers.end(), [](const Timer& a, const Timer& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  if (next == timers.end() || next->due > deadline || next->due > Now()) return false;
  TimerClient* owner = next->owner;
  const int id = next->id;
  next->due += std::chrono::milliseconds(next->intervalMs);
  next->order = nextOrder++;
  lock.unlock();
  owner->OnTimer(id);
  lock.lock();
  return true;
}

bool EventLoopPlatform::Loop(const std::function<bool()>& done, Clock::time_point deadline) {
  std::unique_lock lock(mutex);
  while (!done()) {
    if (HandleOne(deadline, lock)) continue;
    auto wakeAt = deadline;
    for (const Timer& t : timers) wakeAt = std::min(wakeAt, t.due);
    if (wakeAt == deadline && Now() >= deadline) return true;
    if (!WaitUntil(lock, wakeAt)) return false;
  }
  return true;
}

void EventLoopPlatform::RunUntil(Clock::time_point deadline) {
  {
    std::lock_guard guard(mutex);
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

void EventLoopPlatform::ShowModal(ModalWait& wait, const std::string& text) {
  modalTexts.push_back(text);
  ++modalDepth;
  Loop([&] { return wait.IsClosed(); }, Clock::time_point::max());
  --modalDepth;
}

void EventLoopPlatform::WakeModal(ModalWait&) {
  wakeUp.notify_all();
}

}  // namespace qx4
