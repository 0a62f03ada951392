// Counts every allocation of this binary while the Qt loop runs link-like
// wake-ups that restart a running timer, as every data message does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdint>

#include "AllocationCounter.h"
#include "platform/QtPlatform.h"

namespace qx4 {
namespace {

// Longer than any run of this test may last (CTest stops it long before), so
// that the timer is only ever restarted, however slow the turns are.
constexpr std::uint32_t kNeverDueMs = 24u * 60 * 60 * 1000;

struct Supervised : TimerClient, Wakeup {
  QtPlatform* platform = nullptr;
  int runs = 0;
  void OnTimer(int) override { ADD_FAILURE() << "the restarted timer fired"; }
  void OnWakeup() override {
    ++runs;
    platform->StartTimer(this, 1, kNeverDueMs);
  }
};

TEST(QtPlatformAllocation, NoneForWakeUpsThatRestartARunningTimer) {
  QtPlatform platform;
  Supervised s;
  s.platform = &platform;
  const auto runOnce = [&] {
    const int before = s.runs;
    platform.Wake(s);
    while (s.runs == before) QCoreApplication::processEvents();
  };
  for (int i = 0; i < 10; ++i) runOnce();  // the first ones may grow Qt's lists
  test::AllocationCounter::Start();
  for (int i = 0; i < 2000; ++i) runOnce();
  const long allocations = test::AllocationCounter::Stop();
  EXPECT_EQ(allocations, 0);
  platform.StopTimers(&s);
  platform.CancelWakeup(s);
}

}  // namespace
}  // namespace qx4
