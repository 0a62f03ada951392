// Keeps what a screen reader announces of a live display at a pace a person
// can follow: the first change after a quiet spell is told as soon as the turn
// that made it is over, the changes after it once a second at most, and the
// last of them always.
#pragma once

#include <QString>
#include <functional>

#include "platform/Platform.h"

namespace qx4 {

class AnnouncePacer : private TimerClient {
 public:
  static constexpr std::uint32_t kIntervalMs = 1000;

  // `describe` gives the text as it is now; `announce` is called after Text()
  // has taken a new text.
  AnnouncePacer(Platform& platform, std::function<QString()> describe,
                std::function<void()> announce);
  ~AnnouncePacer() override;
  AnnouncePacer(const AnnouncePacer&) = delete;
  AnnouncePacer& operator=(const AnnouncePacer&) = delete;

  // What is described may have changed. Cheap: a stream may call it for every message.
  void Changed();
  // Describes at once, outside the pace: a new display before its first change.
  void AnnounceNow();
  // The text last announced.
  const QString& Text() const { return text; }

 private:
  static constexpr int kPaceTimer = 1;

  void OnTimer(int id) override;

  Platform& platform;
  std::function<QString()> describe;
  std::function<void()> announce;
  QString text;
  bool waiting = false;  // kPaceTimer runs
  Platform::Clock::time_point lastDescribed{};
};

}  // namespace qx4
