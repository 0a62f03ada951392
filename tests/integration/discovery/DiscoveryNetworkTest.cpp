// Discovery over real UDP between network namespaces made by the test: the host
// in one, each adapter in another, joined by veth pairs. Never on this
// machine's own interfaces.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AdapterSockets.h"
#include "FakeHostWindow.h"
#include "TestNetwork.h"
#include "host/AdapterDiscovery.h"
#include "link/LinkProtocol.h"
#include "platform/RealTimePlatform.h"
#include "sim/Simulator.h"

namespace qx4 {
namespace {

using test::AdapterSocket;
using test::kHangGuard;
using test::Receive;
using test::SendTo;
using test::TestNetwork;

constexpr std::uint16_t kPort = 30303;

std::string Dotted(const sockaddr_in& a) {
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
  return text;
}

std::uint32_t NetworkOrder(const std::string& dotted) {
  in_addr a{};
  ::inet_pton(AF_INET, dotted.c_str(), &a);
  return a.s_addr;
}

// Runs the user-interface thread until `done`; false if it never comes.
bool RunUntil(RealTimePlatform& platform, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + kHangGuard;
  while (!done() && std::chrono::steady_clock::now() < end) {
    platform.RunFor(std::chrono::milliseconds(5));
  }
  return done();
}

sockaddr_in HostPort(int n) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(kPort);
  ::inet_pton(AF_INET, TestNetwork::HostAddress(n).c_str(), &a.sin_addr);
  return a;
}

class DiscoveryNetwork : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string reason = TestNetwork::SkipReason();
    if (!reason.empty()) GTEST_SKIP() << reason;
    net = std::make_unique<TestNetwork>(2);
    ASSERT_TRUE(net->Ok()) << "could not make the namespaces";
    // This thread is the user-interface thread: its sockets live in the host's namespace.
    ASSERT_TRUE(TestNetwork::Enter(net->Host()));
    entered = true;
    for (int n = 1; n <= 2; ++n) adapters[n] = AdapterSocket(net->Adapter(n));
    discovery = std::make_unique<AdapterDiscovery>(endpoint, state, fake, fake);
    discovery->StartDiscovery();
    // The port opens once this machine's first address has been looked up.
    ASSERT_TRUE(RunUntil([&] { return !discovery->IsStarting(); }));
    ASSERT_TRUE(discovery->IsAvailable());
  }

  void TearDown() override {
    discovery.reset();
    endpoint.Stop();
    for (int s : adapters) {
      if (s >= 0) ::close(s);
    }
    if (entered) TestNetwork::Leave();
    net.reset();
  }

  bool RunUntil(const std::function<bool()>& done) { return qx4::RunUntil(platform, done); }

  // Until the worker has read a datagram from `sender`: it then waits for this
  // thread, which is not running its loop meanwhile, to take it. The host's own
  // requests that come back before it are handled on the way.
  bool WaitForWorkerToRead(const std::string& sender) {
    const auto end = std::chrono::steady_clock::now() + kHangGuard;
    for (;;) {
      const std::uint32_t last = LastPeer().address;
      if (last == NetworkOrder(sender)) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      if (last == NetworkOrder(TestNetwork::HostAddress(1)) ||
          last == NetworkOrder(TestNetwork::HostAddress(2))) {
        platform.RunFor(std::chrono::milliseconds(1));
      }
      std::this_thread::yield();
    }
  }

  SocketAddress LastPeer() {
    SocketAddress last;
    endpoint.LastPeer(last);
    return last;
  }

  std::unique_ptr<TestNetwork> net;
  bool entered = false;
  int adapters[3] = {-1, -1, -1};
  RealTimePlatform platform;
  DiscoveryEndpoint endpoint{platform};
  HostWindowState state;
  test::FakeHostWindow fake;
  std::unique_ptr<AdapterDiscovery> discovery;
};

TEST_F(DiscoveryNetwork, AdaptersAreListedInReplyOrderAndTheOwnRequestIsNot) {
  discovery->Discover();
  sockaddr_in from[3] = {};
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    // Each interface gets its own broadcast: the host's name maps to loopback here.
    EXPECT_EQ(Receive(adapters[n], from[n]), "Discovering...");
    EXPECT_EQ(Dotted(from[n]), TestNetwork::HostAddress(n));
    EXPECT_EQ(ntohs(from[n].sin_port), kPort);
  }
  SendTo(adapters[2], "QX4LAN", from[2]);
  ASSERT_TRUE(RunUntil([&] { return fake.items.size() == 1; }));
  SendTo(adapters[1], "QX4LAN", from[1]);
  ASSERT_TRUE(RunUntil([&] { return fake.items.size() == 2; }));
  // The host's own request came back first from both of its interfaces.
  EXPECT_EQ(fake.items, (std::vector<std::string>{"10.77.2.2", "10.77.1.2"}));
  EXPECT_EQ(fake.editText, "10.77.2.2");
  EXPECT_FALSE(state.firstReplyPending);

  // A second request: known adapters are not listed again, but the first reply
  // fills the address box once more.
  fake.editText = "typed";
  discovery->Discover();
  for (int n = 1; n <= 2; ++n) Receive(adapters[n], from[n]);
  SendTo(adapters[1], "again", from[1]);
  ASSERT_TRUE(RunUntil([&] { return fake.editText == "10.77.1.2"; }));
  SendTo(adapters[2], "again", from[2]);
  platform.RunFor(std::chrono::milliseconds(50));
  EXPECT_EQ(fake.items, (std::vector<std::string>{"10.77.2.2", "10.77.1.2"}));
  EXPECT_EQ(fake.editText, "10.77.1.2");
}

// An interface whose address was added without a broadcast address: the
// request goes to the broadcast that its address and netmask give, never to
// this machine's own address.
TEST_F(DiscoveryNetwork, AnInterfaceWithoutABroadcastAddressStillReachesItsAdapters) {
  ASSERT_TRUE(net->DropHostBroadcast(1));
  discovery->Discover();
  sockaddr_in from{};
  EXPECT_EQ(Receive(adapters[1], from), "Discovering...");
  EXPECT_EQ(Dotted(from), TestNetwork::HostAddress(1));
}

TEST_F(DiscoveryNetwork, TheSenderIsTheDatagramsEvenWhenDiscoverRunsBeforeTheHandOff) {
  SendTo(adapters[1], "QX4LAN", HostPort(1));
  // The worker has read it and waits for the user-interface thread, which
  // first handles a press of Discover.
  ASSERT_TRUE(WaitForWorkerToRead(TestNetwork::AdapterAddress(1)));
  discovery->Discover();
  ASSERT_TRUE(RunUntil([&] { return !fake.items.empty(); }));
  EXPECT_EQ(fake.items, std::vector<std::string>{"10.77.1.2"});
  EXPECT_EQ(fake.editText, "10.77.1.2");
}

TEST_F(DiscoveryNetwork, WhatIsNotListed) {
  // An empty payload is ignored even from a new adapter; any other datagram is a
  // reply, asked for or not.
  SendTo(adapters[1], "", HostPort(1));
  SendTo(adapters[2], "anything", HostPort(2));
  ASSERT_TRUE(RunUntil([&] { return !fake.items.empty(); }));
  platform.RunFor(std::chrono::milliseconds(20));
  EXPECT_EQ(fake.items, std::vector<std::string>{"10.77.2.2"});
  EXPECT_EQ(fake.editText, "") << "no Discover was pressed";

  // While connected nothing is listed, and the peer list does not keep the senders.
  state.connected = true;
  SendTo(adapters[1], "QX4LAN", HostPort(1));
  ASSERT_TRUE(WaitForWorkerToRead(TestNetwork::AdapterAddress(1)));
  ASSERT_TRUE(RunUntil([&] {
    const SocketAddress last = LastPeer();
    return last.address == NetworkOrder("10.77.2.255") && last.port == htons(kPort);
  })) << "the peer list is back to the broadcast destinations";
  EXPECT_EQ(fake.items, std::vector<std::string>{"10.77.2.2"});
}

// qx4sim on the host's machine, as the guide starts it, beside the endpoint that
// holds the discovery port: it answers on its own port, and Discover finds it
// there as well as the adapters on the network.
TEST_F(DiscoveryNetwork, ASimulatorOnThisMachineIsFoundBesideTheProgram) {
  qx4sim::Options o;
  o.tcpPort = 0;
  o.httpPort = 0;
  o.httpFallback = false;
  o.quiet = true;
  qx4sim::Simulator sim(o);  // its discovery port by default, on every address
  ASSERT_TRUE(sim.Start()) << sim.Error();
  EXPECT_EQ(sim.UdpPort(), link::kLocalDiscoveryPort);
  discovery->Discover();
  // The request went to this machine's first address, which answers.
  char first[16] = "127.0.0.1";
  LocalAddressText(first, sizeof first);
  ASSERT_TRUE(RunUntil([&] { return !fake.items.empty(); }));
  EXPECT_EQ(fake.items, std::vector<std::string>{first});
  EXPECT_EQ(fake.editText, first);
  // The adapters on the network still get the request on the discovery port.
  sockaddr_in from{};
  EXPECT_EQ(Receive(adapters[1], from), "Discovering...");
  EXPECT_EQ(ntohs(from.sin_port), kPort);
  sim.Stop();
}

// Another program held the discovery port when the window opened: Discover
// opens it once it is free.
TEST_F(DiscoveryNetwork, DiscoverOpensThePortOnceItIsFree) {
  discovery->StopDiscovery();
  endpoint.Close();
  {
    SocketEndpoint holder;
    ASSERT_TRUE(holder.OpenBroadcast(link::kDiscoveryService, ResolveHost(nullptr)));
    discovery->StartDiscovery();
    ASSERT_FALSE(discovery->IsAvailable());
    EXPECT_FALSE(discovery->Discover());
  }
  EXPECT_TRUE(discovery->Discover());
  EXPECT_TRUE(discovery->IsAvailable());
  sockaddr_in from{};
  EXPECT_EQ(Receive(adapters[1], from), "Discovering...");
  SendTo(adapters[1], "QX4LAN", from);
  ASSERT_TRUE(RunUntil([&] { return !fake.items.empty(); }));
  EXPECT_EQ(fake.items, std::vector<std::string>{"10.77.1.2"});
}

// Back in the namespace the thread started in, however the test ends.
struct LeaveOnReturn {
  ~LeaveOnReturn() { TestNetwork::Leave(); }
};

// Another program holds the discovery port when the window opens: Discover
// tries to open it, sends nothing and says it could not. In a namespace of its
// own, so that no program on this machine holds the port first.
TEST(AdapterDiscovery, WithItsPortTakenDiscoverSendsNothingAndFails) {
  const std::string reason = TestNetwork::SkipReason();
  if (!reason.empty()) GTEST_SKIP() << reason;
  TestNetwork net(0);
  ASSERT_TRUE(net.Ok());
  ASSERT_TRUE(TestNetwork::Enter(net.Host()));
  const LeaveOnReturn backOut;
  // Bound as the window binds it; held by someone else, the window might still
  // open it on another address and broadcast.
  SocketEndpoint holder;
  ASSERT_TRUE(holder.OpenBroadcast(link::kDiscoveryService, ResolveHost(nullptr)));
  RealTimePlatform platform;
  DiscoveryEndpoint endpoint{platform};
  HostWindowState state;
  test::FakeHostWindow fake;
  AdapterDiscovery discovery{endpoint, state, fake, fake};

  discovery.StartDiscovery();
  ASSERT_TRUE(RunUntil(platform, [&] { return !discovery.IsStarting(); }));
  EXPECT_FALSE(discovery.Discover());
  EXPECT_FALSE(discovery.IsAvailable());
  EXPECT_FALSE(state.firstReplyPending);
  EXPECT_TRUE(fake.log.empty());
}

// This machine's name is slow to look up: Discover is taken at once, and its
// request goes out when the answer comes.
TEST(DiscoveryLookUp, ADiscoverPressedDuringTheLookUpIsSentWhenItAnswers) {
  const std::string reason = TestNetwork::SkipReason();
  if (!reason.empty()) GTEST_SKIP() << reason;
  TestNetwork net(1);
  ASSERT_TRUE(net.Ok());
  ASSERT_TRUE(TestNetwork::Enter(net.Host()));
  const LeaveOnReturn backOut;
  const int adapter = AdapterSocket(net.Adapter(1));
  std::promise<void> answer;
  RealTimePlatform platform;
  DiscoveryEndpoint endpoint(platform, [asked = answer.get_future().share()] {
    asked.wait();
    return std::uint32_t{INADDR_LOOPBACK};
  });
  HostWindowState state;
  test::FakeHostWindow fake;
  AdapterDiscovery discovery(endpoint, state, fake, fake);

  discovery.StartDiscovery();
  ASSERT_TRUE(discovery.IsStarting());
  EXPECT_TRUE(discovery.Discover());
  EXPECT_TRUE(state.firstReplyPending);
  answer.set_value();
  ASSERT_TRUE(RunUntil(platform, [&] { return !discovery.IsStarting(); }));
  ASSERT_TRUE(discovery.IsAvailable());
  sockaddr_in from{};
  ASSERT_EQ(Receive(adapter, from, kHangGuard), "Discovering...") << "the held request";
  SendTo(adapter, "QX4LAN", from);
  ASSERT_TRUE(RunUntil(platform, [&] { return !fake.items.empty(); }));
  EXPECT_EQ(fake.editText, "10.77.1.2");
  discovery.StopDiscovery();
  ::close(adapter);
}

}  // namespace
}  // namespace qx4
