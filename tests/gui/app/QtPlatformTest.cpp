#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "SpinUntil.h"
#include "platform/QtPlatform.h"

namespace qx4 {
namespace {

struct Counter : TimerClient {
  std::vector<int> ids;
  std::function<void(int)> onFire;
  void OnTimer(int id) override {
    ids.push_back(id);
    if (onFire) onFire(id);
  }
};

TEST(QtPlatform, TimersRepeatUntilStoppedByOwnerAndId) {
  QtPlatform platform;
  Counter a;
  Counter b;
  platform.StartTimer(&a, 1, 5);
  platform.StartTimer(&b, 1, 5);
  a.onFire = [&](int) {
    if (a.ids.size() == 3) platform.StopTimer(&a, 1);
  };
  ASSERT_TRUE(SpinUntil([&] { return a.ids.size() >= 3 && b.ids.size() >= 5; }));
  platform.StopTimers(&b);
  const auto seenA = a.ids.size();
  const auto seenB = b.ids.size();
  SpinUntil([] { return false; }, 50);
  EXPECT_EQ(a.ids.size(), seenA);
  EXPECT_EQ(b.ids.size(), seenB);
}

TEST(QtPlatform, ModalWaitKeepsTimersAndPostsRunningUntilClosed) {
  QtPlatform platform;
  Counter c;
  ModalWait wait;
  c.onFire = [&](int id) {
    platform.StopTimer(&c, id);
    platform.Post([&] { platform.CloseModal(wait); });
  };
  platform.StartTimer(&c, 2, 20);
  platform.RunModal(wait, "Waiting for connection...");
  EXPECT_TRUE(wait.IsClosed());
  EXPECT_EQ(c.ids, std::vector<int>{2});
}

TEST(QtPlatform, InvokeFromAWorkerRunsOnTheUiThreadOrGivesUpWhenCancelled) {
  QtPlatform platform;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> ran{false};
  std::atomic<bool> result{false};
  std::atomic<bool> finished{false};
  std::thread::id ranOn;
  std::thread worker([&] {
    result = platform.Invoke(
        [&] {
          ranOn = std::this_thread::get_id();
          ran = true;
        },
        5000, cancelled);
    finished = true;
  });
  ASSERT_TRUE(SpinUntil([&] { return finished.load(); }));
  worker.join();
  EXPECT_TRUE(result);
  EXPECT_EQ(ranOn, std::this_thread::get_id());

  // Nobody runs the loop now: a cancelled hand-off returns false and never runs later.
  ran = false;
  std::thread second([&] { result = platform.Invoke([&] { ran = true; }, 60000, cancelled); });
  cancelled = true;
  second.join();
  EXPECT_FALSE(result);
  SpinUntil([] { return false; }, 50);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace qx4
