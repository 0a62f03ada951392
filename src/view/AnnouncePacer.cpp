#include "view/AnnouncePacer.h"

namespace qx4 {

AnnouncePacer::AnnouncePacer(Platform& p, std::function<QString()> d, std::function<void()> a)
    : platform(p), describe(std::move(d)), announce(std::move(a)) {}

AnnouncePacer::~AnnouncePacer() {
  platform.StopTimers(this);
}

void AnnouncePacer::Changed() {
  if (waiting) return;
  // Told once the turn that changed it is over, so that one message's several
  // changes make one announcement; then no sooner than a pace after the last.
  const auto since = platform.Now() - lastDescribed;
  const auto interval = std::chrono::milliseconds(kIntervalMs);
  const auto left = since >= interval
                        ? std::chrono::milliseconds(0)
                        : std::chrono::ceil<std::chrono::milliseconds>(interval - since);
  platform.StartTimer(this, kPaceTimer, static_cast<std::uint32_t>(left.count()));
  waiting = true;
}

void AnnouncePacer::OnTimer(int) {
  platform.StopTimer(this, kPaceTimer);
  waiting = false;
  lastDescribed = platform.Now();
  AnnounceNow();
}

void AnnouncePacer::AnnounceNow() {
  QString now = describe();
  if (now == text) return;
  text = std::move(now);
  announce();
}

}  // namespace qx4
