// The browser's progress bar: shown when a page starts loading, set from the
// load's progress, hidden 500 ms after the load completes.
#pragma once

#include "platform/Platform.h"

class QProgressBar;

namespace qx4 {

class ProgressDisplay : public TimerClient {
 public:
  static constexpr int kHideTimer = 0;
  static constexpr std::uint32_t kHideDelayMs = 500;

  // Hides `bar` and gives it the range 0 to 100.
  ProgressDisplay(Platform& platform, QProgressBar& bar);
  ~ProgressDisplay() override;
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  void BeforeNavigate();
  // Ignored when `maximum` is 0.
  void ProgressChange(int progress, int maximum);
  void DocumentComplete();
  void OnTimer(int id) override;

 private:
  Platform& platform;
  QProgressBar& bar;
};

}  // namespace qx4
