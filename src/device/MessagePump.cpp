#include "device/MessagePump.h"

#include <chrono>
#include <utility>

namespace qx4 {

namespace {
// Time one turn may spend on queued messages before the loop's other work.
constexpr auto kTurnBudget = std::chrono::milliseconds(1);
// Turns that take messages start at least this far apart.
constexpr std::uint32_t kTurnSpacingMs = 2;
constexpr auto kTurnSpacing = std::chrono::milliseconds(kTurnSpacingMs);
// Brings the next batch of queued messages when the stream outruns the turns.
constexpr int kTurnTimer = 1;
}  // namespace

MessagePump::MessagePump(Platform& ui, LinkEngine& l, Handler h)
    : platform(ui), link(l), handle(std::move(h)) {}

MessagePump::~MessagePump() {
  platform.StopTimers(this);
  platform.CancelWakeup(*this);
}

void MessagePump::Notify() {
  platform.Wake(*this);
}

void MessagePump::OnWakeup() {
  // While the turn timer runs, its turns take the messages: one turn a loop.
  if (timerRunning) return;
  if (platform.Now() >= nextTurn) {
    TakeTurn();
  } else {
    // It runs for as long as the stream outruns the turns: started once a burst,
    // not once a turn.
    timerRunning = true;
    platform.StartTimer(this, kTurnTimer, kTurnSpacingMs);
  }
}

void MessagePump::OnTimer(int) {
  if (link.QueuedCount() == 0) {
    platform.StopTimer(this, kTurnTimer);
    timerRunning = false;
  } else {
    TakeTurn();
  }
}

void MessagePump::TakeTurn() {
  // What is queued when the turn begins, for as long as the budget lasts: a burst
  // costs one turn and one paint, and a slow message still gives the timers their turn.
  const auto now = platform.Now();
  const auto until = now + kTurnBudget;
  nextTurn = now + kTurnSpacing;
  LinkMessage m;
  for (int n = link.QueuedCount(); n > 0 && link.NextMessage(m); --n) {
    handle(m);
    if (platform.Now() >= until) break;
  }
}

}  // namespace qx4
