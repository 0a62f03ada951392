// Opens the device object's link to the adapter: the blocking TCP connect on a
// thread of its own, so that the wait popup keeps the user interface alive, and
// the reopening after a session changed the baud rate, with its pauses.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "link/LinkEngine.h"
#include "platform/Platform.h"

namespace qx4 {

class LinkOpener : private TimerClient {
 public:
  LinkOpener(Platform& ui, LinkEngine& link);
  ~LinkOpener() override;
  LinkOpener(const LinkOpener&) = delete;
  LinkOpener& operator=(const LinkOpener&) = delete;

  // Connects the closed link to host:port behind the wait popup; false when the
  // connect failed or the wait was interrupted.
  bool Open(const std::string& host, const std::string& port);
  // Closes the link and opens it again, up to ReopenAttempts times with
  // ReopenRetryMs between, until a stream lives ReopenSettleMs; `window` then
  // gets its notifications. False, the link closed, when none lived. Timers
  // and replies keep running during the pauses.
  bool Reopen(const std::string& host, const std::string& port, LinkNotifyTarget& window);

  // Counts the links opened, so that the loss of an old one is not taken for
  // the loss of the link that replaced it. Any thread.
  int Generation() const { return generation.load(); }
  // Whether the user ended the last Open's wait.
  bool Cancelled() const { return cancelled; }

 private:
  // Waits `ms` behind the popup, handling timers and messages meanwhile.
  void Pause(std::uint32_t ms);
  void OnTimer(int id) override;

  Platform& platform;
  LinkEngine& link;
  std::atomic<int> generation{0};
  bool cancelled = false;
  ModalWait* pauseWait = nullptr;
};

}  // namespace qx4
