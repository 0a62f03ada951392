// Paces the taking of the link's queued messages on the user-interface thread:
// a turn takes what is queued when it begins for as long as its budget lasts,
// and turns start at least a spacing apart, so that a stream faster than the
// spacing is taken in batches and the window draws once a batch, not once a frame.
#pragma once

#include <functional>

#include "link/LinkEngine.h"
#include "link/LinkMessage.h"
#include "platform/Platform.h"

namespace qx4 {

class MessagePump : private TimerClient, private Wakeup {
 public:
  using Handler = std::function<void(const LinkMessage&)>;

  MessagePump(Platform& ui, LinkEngine& link, Handler handle);
  ~MessagePump() override;
  MessagePump(const MessagePump&) = delete;
  MessagePump& operator=(const MessagePump&) = delete;

  // Any thread: messages are queued. Coalesced into one wake-up a turn of the loop.
  void Notify();
  // One turn now, whatever the spacing: the pump's own turns and a wait's.
  void TakeTurn();

 private:
  void OnWakeup() override;
  void OnTimer(int id) override;

  Platform& platform;
  LinkEngine& link;
  Handler handle;
  Platform::Clock::time_point nextTurn{};  // no turn of messages before it
  bool timerRunning = false;
};

}  // namespace qx4
