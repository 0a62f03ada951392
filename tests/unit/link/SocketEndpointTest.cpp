#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "BlackHole.h"
#include "LoopbackServer.h"
#include "UdpProbe.h"
#include "link/LinkProtocol.h"
#include "link/SocketEndpoint.h"
#include "platform/RealTimePlatform.h"
#include "sim/SocketSystem.h"

namespace qx4 {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using test::UdpProbe;

// How long a wait for the worker may last before the test calls it hung; no
// bound on how fast the worker must be.
constexpr auto kHangGuard = 60s;
// The hand-off's own bound: far beyond any stop, so that only giving up on
// `stopping` ends a hand-off that a stop interrupts before it.
constexpr std::uint32_t kHandOffBoundMs = 60000;

// Records what the worker hands to the hooks.
class ProbeEndpoint : public SocketEndpoint {
 public:
  ~ProbeEndpoint() override { StopWorker(); }

  // Each waits for the worker to get that far; false if it never does.
  bool WaitForReceived(std::size_t count) {
    return WaitFor([&] { return received.size() >= count; });
  }
  bool WaitForFailures(int count) {
    return WaitFor([&] { return failures >= count; });
  }
  bool WaitForHandOff() {
    return WaitFor([&] { return inHandOff; });
  }
  std::string Received() {
    std::lock_guard guard(mutex);
    return received;
  }
  int Failures() {
    std::lock_guard guard(mutex);
    return failures;
  }
  int Passes() const { return passes.load(); }

  // When set, every chunk is handed synchronously to the user-interface thread.
  Platform* handOffTo = nullptr;
  std::function<void()> handOffCall = [] {};
  bool handOffRan = true;
  bool inHandOff = false;

 protected:
  void OnBytesReceived(const std::uint8_t* data, int length) override {
    {
      std::lock_guard guard(mutex);
      received.append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
      inHandOff = handOffTo != nullptr;
    }
    changed.notify_all();
    if (handOffTo != nullptr) {
      const bool ran = handOffTo->Invoke([this] { handOffCall(); }, kHandOffBoundMs, Stopping());
      std::lock_guard guard(mutex);
      handOffRan = ran;
    }
  }
  int RoomToRead(std::uint32_t timeoutMs) override {
    ++passes;
    return SocketEndpoint::RoomToRead(timeoutMs);
  }
  void OnLinkEvent(int code) override {
    {
      std::lock_guard guard(mutex);
      if (code == ReceiveFailed) ++failures;
    }
    changed.notify_all();
  }

 private:
  template <typename Done>
  bool WaitFor(Done done) {
    std::unique_lock guard(mutex);
    return changed.wait_for(guard, kHangGuard, done);
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::string received;
  int failures = 0;
  std::atomic<int> passes{0};
};

template <typename Done>
bool Eventually(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

bool WaitForWorkerEnd(const SocketEndpoint& endpoint) {
  return Eventually([&] { return !endpoint.IsWorkerRunning(); });
}

// Until the worker has begun its `count`th wait for data.
bool WaitForPasses(const ProbeEndpoint& endpoint, int count) {
  return Eventually([&] { return endpoint.Passes() >= count; });
}

TEST(SocketEndpointStream, OpensOnceAndRefusedConnectLeavesItClosed) {
  LoopbackServer server;
  ProbeEndpoint endpoint;
  EXPECT_FALSE(endpoint.StartWorker());  // not open
  EXPECT_FALSE(endpoint.OpenClient("127.0.0.1", LoopbackServer::ClosedPortText().c_str()));
  EXPECT_FALSE(endpoint.IsOpen());

  ASSERT_TRUE(endpoint.OpenClient("127.0.0.1", server.PortText().c_str()));
  EXPECT_TRUE(endpoint.IsOpen());
  EXPECT_FALSE(endpoint.OpenClient("127.0.0.1", server.PortText().c_str()));
  EXPECT_FALSE(endpoint.OpenBroadcast("0", ResolveHost(nullptr)));
  EXPECT_TRUE(endpoint.StartWorker());
  EXPECT_FALSE(endpoint.StartWorker());
  endpoint.StopWorker();
  EXPECT_FALSE(endpoint.IsOpen());
  EXPECT_FALSE(endpoint.IsWorkerRunning());
}

// A connect to a vanished adapter can take minutes to fail by itself; a
// cancelled one gives up at once and leaves the endpoint closed.
TEST(SocketEndpointStream, CancelledConnectGivesUp) {
  test::BlackHole hole;
  ProbeEndpoint endpoint;
  std::atomic<bool> cancelled{false};
  bool opened = true;
  std::thread connector(
      [&] { opened = endpoint.OpenClient("127.0.0.1", hole.PortText().c_str(), cancelled); });
  cancelled.store(true);
  connector.join();
  EXPECT_FALSE(opened);
  EXPECT_FALSE(endpoint.IsOpen());

  LoopbackServer server;  // cancelling an endpoint's connect does not spoil the next one
  const std::atomic<bool> never{false};
  EXPECT_TRUE(endpoint.OpenClient("127.0.0.1", server.PortText().c_str(), never));
}

// Nobody cancels: the connect gives up by itself after its bound, not after
// the minutes of the system's own retries.
TEST(SocketEndpointStream, AConnectThatHangsGivesUpByItself) {
  test::BlackHole hole;
  ProbeEndpoint endpoint;
  EXPECT_FALSE(endpoint.OpenClient("127.0.0.1", hole.PortText().c_str()));
  EXPECT_FALSE(endpoint.IsOpen());
}

TEST(SocketEndpointStream, PeerCloseGivesOneFailureAndEndsWorkerButStaysOpen) {
  LoopbackServer server;
  ProbeEndpoint endpoint;
  ASSERT_TRUE(endpoint.OpenClient("127.0.0.1", server.PortText().c_str()));
  ASSERT_TRUE(server.Accept());
  ASSERT_TRUE(endpoint.StartWorker());

  ASSERT_TRUE(server.Send({'h', 'e', 'l', 'l', 'o'}));
  ASSERT_TRUE(endpoint.WaitForReceived(5));
  EXPECT_EQ(endpoint.Received(), "hello");

  server.HangUp();
  ASSERT_TRUE(WaitForWorkerEnd(endpoint));
  EXPECT_EQ(endpoint.Failures(), 1);
  EXPECT_TRUE(endpoint.IsOpen());
  EXPECT_FALSE(endpoint.StartWorker());  // the ended worker's handle is kept until StopWorker

  endpoint.StopWorker();
  EXPECT_FALSE(endpoint.IsOpen());
  EXPECT_EQ(endpoint.Failures(), 1);  // closing by ourselves reports nothing
}

TEST(SocketEndpointStream, ReadAndWriteWithoutWorker) {
  LoopbackServer server;
  SocketEndpoint endpoint;
  std::uint8_t buffer[16] = {};
  EXPECT_EQ(endpoint.Write(buffer, 1, 0), 0);  // not open
  ASSERT_TRUE(endpoint.OpenClient("127.0.0.1", server.PortText().c_str()));
  ASSERT_TRUE(server.Accept());

  EXPECT_EQ(endpoint.Read(buffer, 16, 0), 0);  // nothing readable in time
  ASSERT_TRUE(server.Send({1, 2, 3}));
  EXPECT_EQ(endpoint.Read(buffer, 0, 1000), 0);  // capacity 0 leaves the bytes where they are
  EXPECT_EQ(endpoint.Read(nullptr, 16, 1000), 0);
  EXPECT_EQ(endpoint.Read(buffer, 16, 5000), 3);
  EXPECT_EQ(buffer[2], 3);

  const std::uint8_t frame[] = {0x02, 0x01, 0x43, 0x03, 0xBB};
  EXPECT_EQ(endpoint.Write(frame, 5, kNoTimeLimit), 5);
  EXPECT_EQ(endpoint.Write(nullptr, 5, kNoTimeLimit), 0);
  EXPECT_EQ(server.Receive(5, 5000), std::vector<std::uint8_t>(frame, frame + 5));

  server.HangUp();
  EXPECT_EQ(endpoint.Read(buffer, 16, 5000), -1);  // orderly close by the peer
}

// A write to an adapter that closed the connection fails: it must not end the
// process with SIGPIPE, whose default action is to terminate.
TEST(SocketEndpointStream, WriteAfterThePeerClosedFailsWithoutASignal) {
  LoopbackServer server;
  SocketEndpoint endpoint;
  ASSERT_TRUE(endpoint.OpenClient("127.0.0.1", server.PortText().c_str()));
  ASSERT_TRUE(server.Accept());
  server.HangUp();
  std::uint8_t buffer[1] = {};
  ASSERT_EQ(endpoint.Read(buffer, 1, 5000), -1);  // the close has arrived

  // The first write may still be taken; the peer's reset makes a later one fail.
  const std::uint8_t frame[] = {0x02, 0x01, 0x43, 0x03, 0xBB};
  int result = 0;
  for (int i = 0; i < 1000 && result >= 0; ++i) result = endpoint.Write(frame, 5, kNoTimeLimit);
  EXPECT_EQ(result, -1);
}

// A hook that notices `stopping` and then still has work to finish.
class SlowHookEndpoint : public SocketEndpoint {
 public:
  ~SlowHookEndpoint() override { StopWorker(); }
  std::atomic<bool> entered{false};
  std::atomic<bool> sawStopping{false};
  std::atomic<bool> release{false};
  std::atomic<bool> ended{false};

 protected:
  void OnBytesReceived(const std::uint8_t*, int) override {
    entered = true;
    Eventually([this] { return Stopping().load(); });
    sawStopping = true;
    Eventually([this] { return release.load(); });
    ended = true;
  }
};

// StopWorker returns only once the worker has ended, however long its last
// hook takes after the close: what the worker touches must outlive it.
TEST(SocketEndpointStream, StopWorkerWaitsForTheWorkersLastHook) {
  LoopbackServer server;
  SlowHookEndpoint endpoint;
  ASSERT_TRUE(endpoint.OpenClient("127.0.0.1", server.PortText().c_str()));
  ASSERT_TRUE(server.Accept());
  ASSERT_TRUE(endpoint.StartWorker());
  ASSERT_TRUE(server.Send({'x'}));
  ASSERT_TRUE(Eventually([&] { return endpoint.entered.load(); }));

  std::mutex m;
  std::condition_variable returnedChanged;
  bool returned = false;
  bool hookEndedFirst = false;
  std::thread stopper([&] {
    endpoint.StopWorker();
    std::lock_guard guard(m);
    hookEndedFirst = endpoint.ended.load();
    returned = true;
    returnedChanged.notify_all();
  });
  ASSERT_TRUE(Eventually([&] { return endpoint.sawStopping.load(); }));
  {
    // A StopWorker that did not wait would return in this second; one that
    // waits cannot return before the release.
    std::unique_lock guard(m);
    returnedChanged.wait_for(guard, 1s, [&] { return returned; });
  }
  endpoint.release = true;
  stopper.join();
  EXPECT_TRUE(hookEndedFirst);
}

TEST(SocketEndpointStream, StopWorkerEndsWhileHookWaitsForTheStoppingThread) {
  RealTimePlatform ui;  // this thread is its user-interface thread, busy in StopWorker
  LoopbackServer server;
  ProbeEndpoint endpoint;
  endpoint.handOffTo = &ui;
  ASSERT_TRUE(endpoint.OpenClient("127.0.0.1", server.PortText().c_str()));
  ASSERT_TRUE(server.Accept());
  ASSERT_TRUE(endpoint.StartWorker());
  ASSERT_TRUE(server.Send({'x'}));
  ASSERT_TRUE(endpoint.WaitForHandOff());

  const auto start = std::chrono::steady_clock::now();
  endpoint.StopWorker();
  // Only giving up on `stopping` ends the hand-off before its own bound.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kHandOffBoundMs));
  EXPECT_FALSE(endpoint.IsWorkerRunning());
  EXPECT_FALSE(endpoint.handOffRan);
  EXPECT_EQ(endpoint.Failures(), 0);
}

// The handed-off call itself stops the endpoint: the worker waits for that
// call, the call for the worker; only giving up on `stopping` ends both.
TEST(SocketEndpointStream, HandedOffCallThatStopsItsOwnEndpointEnds) {
  RealTimePlatform ui;
  LoopbackServer server;
  ProbeEndpoint endpoint;
  bool stopped = false;
  endpoint.handOffTo = &ui;
  endpoint.handOffCall = [&] {
    endpoint.StopWorker();
    stopped = true;
    ui.Quit();
  };
  ASSERT_TRUE(endpoint.OpenClient("127.0.0.1", server.PortText().c_str()));
  ASSERT_TRUE(server.Accept());
  ASSERT_TRUE(endpoint.StartWorker());
  ASSERT_TRUE(server.Send({'x'}));

  ui.RunFor(30s);

  EXPECT_TRUE(stopped);
  EXPECT_FALSE(endpoint.IsWorkerRunning());
  EXPECT_FALSE(endpoint.handOffRan);
}

TEST(SocketEndpointStream, CloseWakesWorkerWithoutFailureAndReopenWorks) {
  LoopbackServer server;
  ProbeEndpoint endpoint;
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(endpoint.OpenClient("127.0.0.1", server.PortText().c_str()));
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(endpoint.StartWorker());
    endpoint.Close();
    ASSERT_TRUE(WaitForWorkerEnd(endpoint));
    endpoint.StopWorker();
    server.HangUp();
  }
  EXPECT_EQ(endpoint.Failures(), 0);
}

class SocketEndpointDatagram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        endpoint.OpenBroadcast(std::to_string(UdpProbe::FreePort()).c_str(), ResolveHost(nullptr)));
    // The endpoint binds this machine's first address: loopback or the wildcard here, the
    // network address on Windows. The probes live there too, so nothing leaves this machine.
    bound = endpoint.LocalAddress();
    if (bound.address == htonl(INADDR_ANY)) bound.address = htonl(INADDR_LOOPBACK);
    if ((ntohl(bound.address) >> 24) != 127u && std::getenv("QX4_TEST_NETNS") == nullptr) {
      GTEST_SKIP() << "bound to " << DottedText(ntohl(bound.address))
                   << ", not loopback; scripts/test runs this in a network namespace of its own";
    }
  }
  // Lets the endpoint read one datagram from `probe`.
  void ReceiveFrom(UdpProbe& probe, const std::string& text) {
    probe.SendTo(bound, text);
    std::uint8_t buffer[64];
    ASSERT_EQ(endpoint.Read(buffer, sizeof buffer, 5000), static_cast<int>(text.size()));
  }
  static void ExpectSame(const SocketAddress& a, const SocketAddress& b) {
    EXPECT_TRUE(a.SamePeer(b)) << DottedText(ntohl(a.address)) << ":" << ntohs(a.port);
    for (const auto byte : a.padding) EXPECT_EQ(byte, 0);
  }

  SocketAddress bound;
  ProbeEndpoint endpoint;
};

TEST_F(SocketEndpointDatagram, EachSenderListedOnceMostRecentLast) {
  UdpProbe a(bound), b(bound), c(bound);
  ReceiveFrom(a, "one");
  ReceiveFrom(b, "two");
  ReceiveFrom(a, "three");
  SocketAddress last;
  endpoint.LastPeer(last);
  ExpectSame(last, a.Address());

  const std::uint8_t reply[] = {'r'};
  EXPECT_EQ(endpoint.Write(reply, 1, 1000), 1);
  EXPECT_EQ(a.Receive(5000), "r");
  EXPECT_EQ(b.Receive(5000), "r");
  EXPECT_EQ(a.Receive(100), std::nullopt);  // listed once: one copy each
  EXPECT_EQ(c.Receive(0), std::nullopt);

  ReceiveFrom(c, "four");
  endpoint.LastPeer(last);
  ExpectSame(last, c.Address());
}

TEST_F(SocketEndpointDatagram, EmptyListSendsNothingAndFailingPeerIsDropped) {
  UdpProbe a(bound);
  const std::uint8_t first[] = {'1'};
  EXPECT_EQ(endpoint.Write(first, 1, 1000), 1);  // no peers: nothing sent, length returned

  SocketAddress unreachable = a.Address();
  unreachable.port = 0;  // sendto refuses port 0
  endpoint.AddPeer(a.Address());
  endpoint.AddPeer(unreachable);
  SocketAddress last;
  endpoint.LastPeer(last);
  ExpectSame(last, unreachable);

  const std::uint8_t second[] = {'2'};
  EXPECT_EQ(endpoint.Write(second, 1, 1000), 1);
  EXPECT_EQ(a.Receive(5000), "2");  // the first write never reached it
  endpoint.LastPeer(last);
  ExpectSame(last, a.Address());

  endpoint.ClearPeers();
  SocketAddress untouched;
  untouched.port = 99;
  endpoint.LastPeer(untouched);
  EXPECT_EQ(untouched.port, 99);
}

TEST_F(SocketEndpointDatagram, WorkerGoesOnAfterAFailedRead) {
  UdpProbe a(bound);
  ASSERT_TRUE(endpoint.StartWorker());
  a.SendTo(bound, "");  // an empty datagram reads as a failure
  ASSERT_TRUE(endpoint.WaitForFailures(1));
  a.SendTo(bound, "after");
  ASSERT_TRUE(endpoint.WaitForReceived(5));
  EXPECT_EQ(endpoint.Received(), "after");
  EXPECT_EQ(endpoint.Failures(), 1);
  EXPECT_TRUE(endpoint.IsWorkerRunning());
  SocketAddress last;
  endpoint.LastPeer(last);
  ExpectSame(last, a.Address());

  endpoint.StopWorker();
  EXPECT_FALSE(endpoint.IsOpen());
  SocketAddress untouched;
  untouched.port = 99;
  endpoint.LastPeer(untouched);  // stopping empties the list
  EXPECT_EQ(untouched.port, 99);
}

// How long an idle worker is watched for a pass it should not make: a few of
// its timed waits, and more than one.
constexpr auto kSeveralWaits = std::chrono::milliseconds(link::kWorkerWaitMs * 7 / 2);
constexpr auto kMoreThanAWait = std::chrono::milliseconds(link::kWorkerWaitMs * 3 / 2);

// Off line the program's only thread that could wake is this one: it must sleep
// until a datagram comes or the endpoint closes.
TEST_F(SocketEndpointDatagram, AnIdleWorkerSleepsUntilADatagramOrTheClose) {
  UdpProbe a(bound);
  ASSERT_TRUE(endpoint.StartWorker());
  // Once the worker waits, several of its timed waits pass without a pass
  // more; a slower machine only gives it less time to wake by mistake.
  ASSERT_TRUE(WaitForPasses(endpoint, 1));
  std::this_thread::sleep_for(kSeveralWaits);
  EXPECT_EQ(endpoint.Passes(), 1);
  a.SendTo(bound, "x");
  ASSERT_TRUE(endpoint.WaitForReceived(1));
  ASSERT_TRUE(WaitForPasses(endpoint, 2));
  std::this_thread::sleep_for(kMoreThanAWait);
  EXPECT_EQ(endpoint.Passes(), 2);
  endpoint.Close();
  EXPECT_TRUE(WaitForWorkerEnd(endpoint));
  endpoint.StopWorker();
  EXPECT_EQ(endpoint.Failures(), 0);

  // Again after a stop: the next worker sleeps and wakes the same way.
  ASSERT_TRUE(
      endpoint.OpenBroadcast(std::to_string(ntohs(bound.port)).c_str(), ResolveHost(nullptr)));
  ASSERT_TRUE(endpoint.StartWorker());
  ASSERT_TRUE(WaitForPasses(endpoint, 3));
  std::this_thread::sleep_for(kMoreThanAWait);
  endpoint.Close();
  EXPECT_TRUE(WaitForWorkerEnd(endpoint));
  EXPECT_EQ(endpoint.Passes(), 3);
}

}  // namespace
}  // namespace qx4
