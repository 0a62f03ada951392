#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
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
  // A timer due after several of their periods: a stopped one still running would fire first.
  Counter later;
  platform.StartTimer(&later, 1, 50);
  ASSERT_TRUE(SpinUntil([&] { return !later.ids.empty(); }));
  platform.StopTimers(&later);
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

// The wait popup takes the activation while it shows; the window it belongs to
// gets it back, or its keyboard shortcuts stay dead where no window manager
// hands it back.
TEST(QtPlatform, TheWindowIsActiveAgainAfterTheWaitPopup) {
  QWidget window;
  window.resize(200, 100);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(SpinUntil([&] { return QApplication::activeWindow() == &window; }));
  QtPlatform platform(&window);
  Counter c;
  ModalWait wait;
  c.onFire = [&](int id) {
    platform.StopTimer(&c, id);
    platform.Post([&] { platform.CloseModal(wait); });
  };
  platform.StartTimer(&c, 2, 50);
  platform.RunModal(wait, "Waiting for connection...");
  EXPECT_TRUE(SpinUntil([&] { return QApplication::activeWindow() == &window; }));
}

// Measured from the restart, which a slow machine only makes later: the old
// expiry would come after 40 of the 100 ms.
TEST(QtPlatform, RestartingARunningTimerMovesItsExpiry) {
  using std::chrono::milliseconds;
  QtPlatform platform;
  Counter c;
  Platform::Clock::time_point restartedAt{};
  Platform::Clock::time_point firedAt{};
  c.onFire = [&](int id) {
    if (id == 2) {
      platform.StopTimer(&c, 2);
      restartedAt = platform.Now();
      platform.StartTimer(&c, 1, 100);
    } else {
      firedAt = platform.Now();
      platform.StopTimer(&c, 1);
    }
  };
  platform.StartTimer(&c, 1, 100);
  platform.StartTimer(&c, 2, 60);
  ASSERT_TRUE(SpinUntil([&] { return !c.ids.empty() && c.ids.back() == 1; }));
  EXPECT_EQ(c.ids, (std::vector<int>{2, 1}));
  EXPECT_GE(firedAt - restartedAt, milliseconds(100));
}

// A wake-up that asks for itself again floods the loop as a fast stream does;
// the timers must keep getting their turn.
TEST(QtPlatform, WakeUpFloodLeavesTimersTheirTurn) {
  QtPlatform platform;
  Counter c;
  struct Again : Wakeup {
    QtPlatform* platform = nullptr;
    long runs = 0;
    void OnWakeup() override {
      ++runs;
      platform->Wake(*this);
    }
  } again;
  again.platform = &platform;
  platform.StartTimer(&c, 1, 1);
  platform.Wake(again);
  EXPECT_TRUE(SpinUntil([&] { return c.ids.size() >= 20; }));
  platform.CancelWakeup(again);
  EXPECT_GT(again.runs, 20);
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
        60000, cancelled);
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
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace qx4
