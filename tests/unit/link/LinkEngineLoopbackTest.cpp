#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "FrameBytes.h"
#include "LoopbackServer.h"
#include "link/LinkEngine.h"
#include "platform/RealTimePlatform.h"

namespace qx4 {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;

// How long a wait for the worker may last before the test calls it hung; no
// bound on how fast the worker must be.
constexpr auto kHangGuard = 60s;

// Stands in for the device view: each notification is answered on this
// thread by taking one message, as the real handler does.
class WaitingWindow : public LinkNotifyTarget {
 public:
  virtual ~WaitingWindow() = default;
  void PostLinkNotification(int queued) override {
    {
      std::lock_guard guard(mutex);
      ++posts;
      lastQueued = queued;
    }
    posted.notify_all();
  }
  void PostLinkLost() override {
    {
      std::lock_guard guard(mutex);
      ++losses;
    }
    posted.notify_all();
  }
  int Losses() {
    std::lock_guard guard(mutex);
    return losses;
  }
  bool WaitForPosts(int count) {
    std::unique_lock guard(mutex);
    return posted.wait_for(guard, kHangGuard, [&] { return posts >= count; });
  }

 private:
  std::mutex mutex;
  std::condition_variable posted;
  int posts = 0;
  int lastQueued = 0;
  int losses = 0;
};

class LinkEngineLoopback : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.DetachWindow();
    engine.StopLink();
    ASSERT_TRUE(engine.OpenClient("127.0.0.1", server.PortText().c_str()));
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(engine.StartWorker());
    engine.AttachWindow(&window);
    engine.ResetReceiver();
  }

  RealTimePlatform clock;
  LoopbackServer server;
  // Outlives the engine, whose worker may be posting to it until the engine stops.
  WaitingWindow window;
  LinkEngine engine{clock};
};

TEST_F(LinkEngineLoopback, FramesArriveAcrossSeparateSends) {
  const auto firstSend = clock.Now();
  ASSERT_TRUE(server.Send({0x02, 0x01}));
  ASSERT_TRUE(server.Send({0x43, 0x03}));
  ASSERT_TRUE(server.Send({0xBB, '*', 'K'}));
  ASSERT_TRUE(server.Send({'4', '2', 0x0D}));
  ASSERT_TRUE(window.WaitForPosts(1));

  LinkMessage m;
  ASSERT_TRUE(engine.NextMessage(m));
  EXPECT_EQ(m.letter, 'C');
  EXPECT_EQ(m.kind, 0);
  EXPECT_EQ(m.length, 0);
  // The ASCII frame may still be on its way; its notification follows either way.
  ASSERT_TRUE(window.WaitForPosts(2));
  ASSERT_TRUE(engine.NextMessage(m));
  EXPECT_EQ(m.letter, 'K');
  EXPECT_EQ(m.kind, 1);
  ASSERT_EQ(m.length, 2);
  EXPECT_EQ(m.payload[0], '4');
  EXPECT_FALSE(engine.NextMessage(m));
  // Received since the first send, however long the test took.
  const std::uint32_t sinceReceive = engine.MillisecondsSinceReceive();
  const auto sinceSend =
      std::chrono::duration_cast<std::chrono::milliseconds>(clock.Now() - firstSend);
  EXPECT_LE(static_cast<std::int64_t>(sinceReceive), sinceSend.count());
}

TEST_F(LinkEngineLoopback, SendsFrameAndWakeUp) {
  const std::uint8_t record[] = {1, 2, 3, 4, 5, 6, 7};
  ASSERT_EQ(engine.BuildFrame('G', record, 7), 12);
  EXPECT_EQ(engine.SendWakeUp(), 1);
  EXPECT_EQ(engine.SendFrame(), 12);
  EXPECT_EQ(engine.SendFrame(), 12);  // the same frame again, as a retry does
  const std::vector<std::uint8_t> frame = {0x02, 0x08, 'G', 1, 2, 3, 4, 5, 6, 7, 0x03, 0x94};
  std::vector<std::uint8_t> expected = {0x16};
  expected.insert(expected.end(), frame.begin(), frame.end());
  expected.insert(expected.end(), frame.begin(), frame.end());
  EXPECT_EQ(server.Receive(expected.size(), 5000), expected);
}

// A reader that lags far behind the ring's 128 messages loses none of them: the
// worker leaves what the ring cannot hold waiting in the socket.
TEST_F(LinkEngineLoopback, AReaderThatFallsBehindLosesNothing) {
  constexpr int kFrames = 1000;
  test::Bytes stream;
  for (int i = 0; i < kFrames; ++i) {
    test::Bytes array(48, 0);
    array[0] = static_cast<std::uint8_t>(i);
    array[1] = static_cast<std::uint8_t>(i >> 8);
    test::AppendFrame(stream, 'A', array.data(), array.size());
  }
  ASSERT_TRUE(server.Send(stream));
  // Nobody takes anything until the ring is full.
  const auto full = std::chrono::steady_clock::now() + kHangGuard;
  while (engine.QueuedCount() < LinkEngine::kQueueSize && std::chrono::steady_clock::now() < full) {
    std::this_thread::yield();
  }
  ASSERT_EQ(engine.QueuedCount(), LinkEngine::kQueueSize);
  int taken = 0;
  LinkMessage m;
  const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
  while (taken < kFrames && std::chrono::steady_clock::now() < deadline) {
    if (!engine.NextMessage(m)) {
      std::this_thread::sleep_for(1ms);
      continue;
    }
    ASSERT_EQ(m.payload[0] | (m.payload[1] << 8), taken) << "in order, none missing";
    ++taken;
  }
  EXPECT_EQ(taken, kFrames);
  EXPECT_EQ(engine.DropCounts().queueFull, 0);
}

TEST_F(LinkEngineLoopback, LostConnectionEndsWorkerAndStopLinkCloses) {
  server.HangUp();
  const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
  while (engine.IsWorkerRunning() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  EXPECT_FALSE(engine.IsWorkerRunning());
  EXPECT_EQ(window.Losses(), 1) << "the window hears of the loss once, at once";
  EXPECT_TRUE(engine.IsOpen());
  EXPECT_TRUE(engine.StopLink());
  EXPECT_FALSE(engine.IsOpen());
  EXPECT_EQ(engine.SendWakeUp(), 0);
}

}  // namespace
}  // namespace qx4
