/*
 * Drives two event loops, one on simulated time and one on real time, through timers, posted
 * calls, wake-ups, modal waits and calls handed over from another thread. In the simulated-time
 * tests a handler acts back on the loop that is running it, and the tests compare the resulting
 * times and order. In most real-time tests this thread runs the loop while a worker calls Invoke,
 * and Quit ends the loop, so the long guard is used up only by a hang.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/RealTimePlatform.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4 {
namespace {

// Records (time, id) of every expiry; a handler may act on the platform.
struct Recorder : TimerClient {
  VirtualTimePlatform& platform;
  std::vector<std::pair<double, int>> fired;
  // May stay empty: OnTimer tests it first, since calling an empty std::function throws.
  std::function<void(int)> onFire;
  explicit Recorder(VirtualTimePlatform& p) : platform(p) {}
  void OnTimer(int id) override {
    // Recorded before the hook runs, so a hook that looks at `fired` already finds the current
    // expiry in it.
    fired.emplace_back(platform.ElapsedMs(), id);
    if (onFire) onFire(id);
  }
};

TEST(VirtualTimePlatform, TimersRepeatUntilStoppedAndFireInTimeOrder) {
  VirtualTimePlatform platform;
  Recorder r(platform);
  platform.StartTimer(&r, 1, 1000);
  platform.StartTimer(&r, 2, 300);
  r.onFire = [&](int id) {
    // The first three expiries all belong to timer 2 (300, 600, 900), so the size reaches 3 at 900
    // and the expiry at 1200 must not come.
    if (id == 2 && r.fired.size() == 3) platform.StopTimer(&r, 2);
  };
  // The end is inclusive: timer 1 is due at exactly 2000 and is expected to fire in this run.
  platform.RunFor(std::chrono::milliseconds(2000));
  const std::vector<std::pair<double, int>> expected{
      {300, 2}, {600, 2}, {900, 2}, {1000, 1}, {2000, 1}};
  EXPECT_EQ(r.fired, expected);
  EXPECT_DOUBLE_EQ(platform.ElapsedMs(), 2000);
}

TEST(VirtualTimePlatform, RestartingATimerRearmsIt) {
  VirtualTimePlatform platform;
  Recorder r(platform);
  platform.StartTimer(&r, 1, 1000);
  platform.RunFor(std::chrono::milliseconds(600));
  // Started again at 600, the timer is due at 1600 instead of 1000, which is just where the second
  // run ends.
  platform.StartTimer(&r, 1, 1000);
  platform.RunFor(std::chrono::milliseconds(1000));
  ASSERT_EQ(r.fired.size(), 1u);
  EXPECT_DOUBLE_EQ(r.fired[0].first, 1600);
}

TEST(VirtualTimePlatform, ModalWaitHandlesTimersAndPostsUntilClosed) {
  VirtualTimePlatform platform;
  Recorder r(platform);
  ModalWait wait;
  bool posted = false;
  r.onFire = [&](int) {
    // Closing from a posted call, not from the handler, makes the wait end only if the modal loop
    // runs posted calls as well as timers.
    platform.Post([&] {
      posted = true;
      platform.CloseModal(wait);
    });
    platform.StopTimer(&r, 7);
  };
  platform.StartTimer(&r, 7, 2500);
  platform.RunModal(wait, "waiting");
  EXPECT_TRUE(posted);
  EXPECT_TRUE(wait.IsClosed());
  EXPECT_DOUBLE_EQ(platform.ElapsedMs(), 2500);
  EXPECT_EQ(platform.ModalTexts(), std::vector<std::string>{"waiting"});
  EXPECT_FALSE(platform.Stuck());
}

TEST(VirtualTimePlatform, NestedModalWaitsEndInnermostFirst) {
  VirtualTimePlatform platform;
  Recorder r(platform);
  ModalWait outer;
  ModalWait inner;
  std::vector<int> depths;
  // Timer 1 fires at 10 in the outer wait (depth 1) and opens the inner one. Timer 2 fires at 20
  // inside that (depth 2) and closes it, so the first handler resumes and closes the outer wait.
  r.onFire = [&](int id) {
    depths.push_back(platform.ModalDepth());
    if (id == 1) {
      // Stopped before the nested wait: with its period of 10 it would expire again at 20 and
      // enter this branch a second time while the first handler is still in it.
      platform.StopTimer(&r, 1);
      platform.RunModal(inner, "inner");
      platform.CloseModal(outer);
    } else {
      platform.StopTimer(&r, 2);
      platform.CloseModal(inner);
    }
  };
  platform.StartTimer(&r, 1, 10);
  platform.StartTimer(&r, 2, 20);
  platform.RunModal(outer, "outer");
  EXPECT_EQ(depths, (std::vector<int>{1, 2}));
  EXPECT_EQ(platform.ModalDepth(), 0);
}

// A handler that asks for itself again, each run taking 3 ms of a slow loop:
// the timer still fires once per turn at the latest, never after the flood.
struct FloodCase {
  const char* name;
  bool byWakeup;
};

class Flood : public ::testing::TestWithParam<FloodCase> {};

TEST_P(Flood, NeverKeepsATimerFromItsTurn) {
  VirtualTimePlatform platform;
  Recorder r(platform);
  struct Again : Wakeup {
    std::function<void()> run;
    void OnWakeup() override { run(); }
  } again;
  // A std::function because the lambda has to name itself; it captures by reference, so the copy
  // in `again.run` still reaches this variable.
  std::function<void()> flood = [&] {
    platform.Spend(std::chrono::milliseconds(3));
    // Ends the chain, which would otherwise ask for itself without end.
    if (platform.ElapsedMs() >= 100) return;
    if (GetParam().byWakeup) {
      platform.Wake(again);
    } else {
      platform.Post(flood);
    }
  };
  again.run = flood;
  platform.StartTimer(&r, 1, 10);
  platform.Post(flood);
  platform.RunFor(std::chrono::milliseconds(100));

  ASSERT_EQ(r.fired.size(), 10u);
  for (std::size_t i = 0; i < r.fired.size(); ++i) {
    // The clock moves 3 ms per run, so an expiry due at 10 may come at 12. The same tolerance for
    // the tenth expiry shows that lateness does not add up.
    EXPECT_NEAR(r.fired[i].first, 10.0 * static_cast<double>(i + 1), 3) << i;
  }
  // `again` is destroyed before the platform, so a request still pending after the run is taken
  // back here.
  platform.CancelWakeup(again);
}

INSTANTIATE_TEST_SUITE_P(Chains, Flood,
                         ::testing::Values(FloodCase{"PostedCalls", false},
                                           FloodCase{"WakeUps", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(VirtualTimePlatform, WakeUpsAskedForBeforeTheyRunMergeIntoOne) {
  VirtualTimePlatform platform;
  struct Count : Wakeup {
    int runs = 0;
    void OnWakeup() override { ++runs; }
  } count, cancelled;
  platform.Wake(count);
  platform.Wake(count);
  platform.Wake(cancelled);
  platform.CancelWakeup(cancelled);
  platform.RunFor(std::chrono::milliseconds(1));
  EXPECT_EQ(count.runs, 1);
  EXPECT_EQ(cancelled.runs, 0);
  // Merging lasts only while a request is pending: after the run a new one counts again.
  platform.Wake(count);
  platform.RunFor(std::chrono::milliseconds(1));
  EXPECT_EQ(count.runs, 2);
}

TEST(VirtualTimePlatform, ModalWaitWithNothingLeftToHappenReportsStuck) {
  VirtualTimePlatform platform;
  ModalWait wait;
  // No timer or posted call exists that could close this wait, so RunModal has to return by
  // itself.
  platform.RunModal(wait, "never closed");
  EXPECT_TRUE(platform.Stuck());
}

// How long a real-time loop may run before the test calls it hung; each test
// quits its loop as soon as what it waits for has happened.
constexpr std::uint32_t kHangGuardMs = 60000;
constexpr auto kHangGuard = std::chrono::milliseconds(kHangGuardMs);

TEST(RealTimePlatform, InvokeRunsOnTheLoopThreadAndWaits) {
  RealTimePlatform platform;
  std::atomic<bool> cancelled{false};
  std::thread::id ranOn;
  bool result = false;
  std::thread worker([&] {
    // `ranOn` and `result` need no lock, because this thread reads them only after the join.
    result = platform.Invoke([&] { ranOn = std::this_thread::get_id(); }, kHangGuardMs, cancelled);
    platform.Quit();
  });
  platform.RunFor(kHangGuard);
  worker.join();
  EXPECT_TRUE(result);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(RealTimePlatform, InvokeGivesUpWhenCancelledAndTheCallNeverRunsLater) {
  RealTimePlatform platform;  // its loop is not running: nobody takes the call
  std::atomic<bool> cancelled{false};
  bool ran = false;
  bool result = true;
  std::thread worker([&] { result = platform.Invoke([&] { ran = true; }, 60000, cancelled); });
  cancelled = true;
  worker.join();
  EXPECT_FALSE(result);
  // The loop runs here for the first time. The abandoned call was asked for before this Quit, so
  // it would get its chance to run if it were still queued.
  platform.Post([&] { platform.Quit(); });
  platform.RunFor(std::chrono::milliseconds(1000));
  EXPECT_FALSE(ran);
}

TEST(RealTimePlatform, InvokeWaitsForACallThatStartedBeforeItsBoundRanOut) {
  RealTimePlatform platform;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> finished{false};
  bool result = false;
  std::thread worker([&] {
    // The call outlasts the bound; the hand-off must not return under it.
    result = platform.Invoke(
        [&] {
          // Ten times the bound of 10 ms: the bound limits the wait for the call to start, not the
          // call itself, which uses variables of the waiting side.
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          finished = true;
        },
        10, cancelled);
    platform.Quit();
  });
  platform.RunFor(kHangGuard);
  worker.join();
  EXPECT_TRUE(finished);
  EXPECT_TRUE(result);
}

TEST(RealTimePlatform, TimerExpiresInRealTime) {
  RealTimePlatform platform;
  struct Once : TimerClient {
    RealTimePlatform& p;
    int count = 0;
    explicit Once(RealTimePlatform& pl) : p(pl) {}
    void OnTimer(int id) override {
      ++count;
      // Timers repeat, so the handler stops its own.
      p.StopTimer(this, id);
      p.Quit();
    }
  } once(platform);
  platform.StartTimer(&once, 1, 20);
  platform.RunFor(kHangGuard);
  EXPECT_EQ(once.count, 1);
}

}  // namespace
}  // namespace qx4
