// Counts every allocation of this binary while the real-time loop shows modal
// waits, as the gate's loop does at every reconnect of an adapter.
#include <gtest/gtest.h>

#include <string>

#include "AllocationCounter.h"
#include "platform/RealTimePlatform.h"

namespace qx4 {
namespace {

// Ends the wait from the loop's first turn: a timer due at once.
struct Closer : TimerClient {
  RealTimePlatform& platform;
  ModalWait wait;
  explicit Closer(RealTimePlatform& p) : platform(p) {}
  void OnTimer(int id) override {
    platform.StopTimer(this, id);
    platform.CloseModal(wait);
  }
  void ShowOnce(const std::string& text) {
    platform.StartTimer(this, 1, 0);
    platform.RunModal(wait, text);
  }
};

TEST(RealTimePlatformAllocation, NoneForAModalWaitOnceTheFirstHasEnded) {
  RealTimePlatform platform;
  Closer closer(platform);
  // Longer than a string keeps in place: a copy of it would allocate.
  const std::string text = "Connecting to 127.0.0.1:36910, please wait";
  closer.ShowOnce(text);  // the loop's own lists reach their size
  test::AllocationCounter::Start();
  for (int i = 0; i < 100; ++i) closer.ShowOnce(text);
  const long allocations = test::AllocationCounter::Stop();
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(platform.ModalDepth(), 0);
}

}  // namespace
}  // namespace qx4
