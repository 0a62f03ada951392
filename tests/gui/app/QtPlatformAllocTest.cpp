// Counts every allocation of this binary while the Qt loop runs link-like
// wake-ups that restart a running timer, as every data message does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/QtPlatform.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// The replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (counting.load()) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace qx4 {
namespace {

struct Supervised : TimerClient, Wakeup {
  QtPlatform* platform = nullptr;
  int runs = 0;
  void OnTimer(int) override {}
  void OnWakeup() override {
    ++runs;
    platform->StartTimer(this, 1, 1000);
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
  counting = true;
  for (int i = 0; i < 2000; ++i) runOnce();
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  platform.StopTimers(&s);
  platform.CancelWakeup(s);
}

}  // namespace
}  // namespace qx4
