/*
 * Drives the bar from page load events, with one timer shared by two triggers: progress that
 * reaches its maximum, and document completion.
 */
#include "app/ProgressDisplay.h"

#include <QProgressBar>

namespace qx4 {

ProgressDisplay::ProgressDisplay(Platform& ui, QProgressBar& progressBar)
    : platform(ui), bar(progressBar) {
  bar.hide();
  bar.setRange(0, 100);
  bar.setValue(0);
}

ProgressDisplay::~ProgressDisplay() {
  // A timer left running would call OnTimer on a destroyed object.
  platform.StopTimers(this);
}

void ProgressDisplay::BeforeNavigate() {
  // A hide still pending from the last page would hide this load's bar mid-load.
  platform.StopTimer(this, kHideTimer);
  bar.show();
}

void ProgressDisplay::ProgressChange(int progress, int maximum) {
  if (maximum == 0) return;
  // Widened before multiplying, since 30,000,000 * 100 overflows 32 bits. The division truncates:
  // 1 of 3 shows 33.
  bar.setValue(static_cast<int>(static_cast<qint64>(progress) * 100 / maximum));
  if (progress == maximum) platform.StartTimer(this, kHideTimer, kHideDelayMs);
}

void ProgressDisplay::DocumentComplete() {
  platform.StartTimer(this, kHideTimer, kHideDelayMs);
}

void ProgressDisplay::OnTimer(int) {
  platform.StopTimer(this, kHideTimer);
  bar.hide();
}

}  // namespace qx4
