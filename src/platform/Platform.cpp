/*
 * Builds the blocking hand-off and the modal wait from the hooks a subclass supplies, such as Post
 * and ShowModal.
 */
#include "platform/Platform.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace qx4 {

bool Platform::Invoke(std::function<void()> call, std::uint32_t boundMs,
                      const std::atomic<bool>& cancelled) {
  if (OnUiThread()) {
    call();
    return true;
  }
  // Shared with the posted call, which may still be queued, or running, after
  // the wait gave up.
  struct Handoff {
    std::mutex m;
    std::condition_variable cv;
    bool started = false;
    bool ran = false;
    bool abandoned = false;
  };
  auto handoff = std::make_shared<Handoff>();
  Post([handoff, call = std::move(call)] {
    {
      std::lock_guard guard(handoff->m);
      // Both sides decide under the same mutex, so a call either starts or is abandoned, never
      // both.
      if (handoff->abandoned) return;
      handoff->started = true;
    }
    call();
    std::lock_guard guard(handoff->m);
    handoff->ran = true;
    handoff->cv.notify_all();
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
  std::unique_lock lock(handoff->m);
  while (!handoff->ran) {
    const bool stopping = cancelled.load();
    // With a bound of 50 ms, a call that starts at 40 and takes 200 is still waited for.
    if (stopping || (!handoff->started && std::chrono::steady_clock::now() >= deadline)) {
      handoff->abandoned = true;
      return false;
    }
    // Setting `cancelled` notifies nobody, hence the short waits.
    handoff->cv.wait_for(lock, std::chrono::milliseconds(10));
  }
  return true;
}

void Platform::RunModal(ModalWait& wait, const std::string& text) {
  // Reset before showing, so a wait object can be used again.
  MarkClosed(wait, false);
  ShowModal(wait, text);
}

void Platform::CloseModal(ModalWait& wait) {
  MarkClosed(wait, true);
  WakeModal(wait);
}

}  // namespace qx4
