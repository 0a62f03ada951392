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
  // Shared with the posted call, which may still be queued after a wait gave up.
  struct Handoff {
    std::mutex m;
    std::condition_variable cv;
    bool ran = false;
    bool abandoned = false;
  };
  auto handoff = std::make_shared<Handoff>();
  Post([handoff, call = std::move(call)] {
    {
      std::lock_guard guard(handoff->m);
      if (handoff->abandoned) return;
    }
    call();
    std::lock_guard guard(handoff->m);
    handoff->ran = true;
    handoff->cv.notify_all();
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
  std::unique_lock lock(handoff->m);
  while (!handoff->ran && !cancelled.load() && std::chrono::steady_clock::now() < deadline) {
    handoff->cv.wait_for(lock, std::chrono::milliseconds(10));
  }
  if (!handoff->ran) handoff->abandoned = true;
  return handoff->ran;
}

void Platform::RunModal(ModalWait& wait, const std::string& text) {
  MarkClosed(wait, false);
  ShowModal(wait, text);
}

void Platform::CloseModal(ModalWait& wait) {
  MarkClosed(wait, true);
  WakeModal(wait);
}

}  // namespace qx4
