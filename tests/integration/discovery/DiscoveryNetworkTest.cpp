// Discovery over real UDP between network namespaces made by the test: the host
// in one, each adapter in another, joined by veth pairs. Never on this
// machine's own interfaces.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FakeHostWindow.h"
#include "TestNetwork.h"
#include "host/AdapterDiscovery.h"
#include "link/LinkProtocol.h"
#include "platform/RealTimePlatform.h"
#include "sim/Simulator.h"

namespace qx4 {
namespace {

using test::TestNetwork;

constexpr std::uint16_t kPort = 30303;
// How long a wait may last before the test calls it hung; no bound on its speed.
constexpr auto kHangGuard = std::chrono::seconds(60);
constexpr std::uint16_t kNameServerPort = 53;
// What the resolver takes in resolv.conf: seconds per try, and tries.
constexpr int kShortestTry = 1;
constexpr int kLongestTry = 30;
constexpr int kMostTries = 5;

std::string Dotted(const sockaddr_in& a) {
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
  return text;
}

// A UDP socket on the discovery port inside namespace `name`, as an adapter has one.
int AdapterSocket(const std::string& name) {
  int s = -1;
  TestNetwork::RunIn(name, [&] {
    s = ::socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(kPort);
    ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  });
  return s;
}

// The next datagram on `s` within `wait`; none gives an empty text and `from` untouched.
std::string Receive(int s, sockaddr_in& from,
                    std::chrono::milliseconds wait = std::chrono::seconds(2)) {
  pollfd p{s, POLLIN, 0};
  if (::poll(&p, 1, static_cast<int>(wait.count())) != 1) return "";
  char buffer[512];
  socklen_t length = sizeof from;
  const ssize_t n =
      ::recvfrom(s, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : "";
}

void SendTo(int s, const std::string& payload, const sockaddr_in& to) {
  ::sendto(s, payload.data(), payload.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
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

// This machine's name is slow to look up: Discover is taken at once, and its
// request goes out when the answer comes.
TEST(DiscoveryLookUp, ADiscoverPressedDuringTheLookUpIsSentWhenItAnswers) {
  const std::string reason = TestNetwork::SkipReason();
  if (!reason.empty()) GTEST_SKIP() << reason;
  TestNetwork net(1);
  ASSERT_TRUE(net.Ok());
  ASSERT_TRUE(TestNetwork::Enter(net.Host()));
  struct BackOut {
    ~BackOut() { TestNetwork::Leave(); }
  } backOut;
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

// Both adapters take the request they hear within `wait` and, if they
// `answer`, answer it twice (the second lists nothing new).
std::vector<std::thread> AnswerRequests(const TestNetwork& net, bool answer,
                                        std::chrono::milliseconds wait = std::chrono::seconds(2)) {
  std::vector<std::thread> responders;
  for (int n = 1; n <= 2; ++n) {
    const int s = AdapterSocket(net.Adapter(n));
    responders.emplace_back([s, answer, wait] {
      sockaddr_in from{};
      if (Receive(s, from, wait) == "Discovering..." && answer) {
        SendTo(s, "QX4LAN", from);
        SendTo(s, "QX4LAN", from);
      }
      ::close(s);
    });
  }
  return responders;
}

// `qx4ctl discover --wait <wait>` in the host's namespace; a run that never
// ends is killed rather than holding the suite.
std::string CtlDiscover(const TestNetwork& net, const std::string& wait) {
  const std::string guard = "timeout -s KILL " + std::to_string(kHangGuard.count()) + ' ';
  return TestNetwork::ExecIn(net.Host(), guard + QX4CTL_PATH + " discover --wait " + wait);
}

// What `command` printed, a line each, and its wait status.
int RunCommand(const std::string& command, std::multiset<std::string>& lines) {
  FILE* run = ::popen(command.c_str(), "r");
  if (run == nullptr) return -1;
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, run) != nullptr) out += buffer;
  for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.insert(out.substr(at, end - at));
  }
  return ::pclose(run);
}

// A name server that never answers, in adapter 1's namespace: every query
// reaches it, none is answered.
int BlackHoleNameServer(const TestNetwork& net) {
  int s = -1;
  TestNetwork::RunIn(net.Adapter(1), [&] {
    s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(kNameServerPort);
    ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  });
  return s;
}

// Programs run in the host's namespace ask a name server that never answers.
class DiscoverWithADeadNameServer : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string reason = TestNetwork::SkipReason();
    if (!reason.empty()) GTEST_SKIP() << reason;
    net = std::make_unique<TestNetwork>(2);
    ASSERT_TRUE(net->Ok());
    server = BlackHoleNameServer(*net);
  }
  void TearDown() override {
    if (server >= 0) ::close(server);
  }
  // The resolver waits `secondsPerTry` for the black hole, `tries` times.
  bool ResolveBy(int secondsPerTry, int tries) {
    return net->UseNameServer(net->Host(), TestNetwork::AdapterAddress(1), secondsPerTry, tries);
  }
  // Whether the black hole got a query within `wait`.
  bool Asked(std::chrono::milliseconds wait) {
    sockaddr_in from{};
    return !Receive(server, from, wait).empty();
  }

  std::unique_ptr<TestNetwork> net;
  int server = -1;
};

TEST_F(DiscoverWithADeadNameServer, SaysTheNameDoesNotResolveAndStillFindsTheAdapters) {
  // The resolver's shortest wait, so the look-up fails soon.
  ASSERT_TRUE(ResolveBy(kShortestTry, 1));
  // The request leaves only once the resolver has given up.
  std::vector<std::thread> responders = AnswerRequests(*net, true, kHangGuard);
  std::multiset<std::string> lines;
  const int status = RunCommand(CtlDiscover(*net, "1") + " 2>&1", lines);
  for (std::thread& t : responders) t.join();
  EXPECT_TRUE(Asked(std::chrono::seconds(2))) << "the look-up never asked the name server";

  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << status << ' ' << ::testing::PrintToString(lines);
  EXPECT_EQ(lines, (std::multiset<std::string>{
                       "qx4ctl: this machine's name does not resolve; the request goes to every "
                       "interface",
                       "10.77.1.2", "10.77.2.2"}));
}

// The resolver would wait longer than the run may last: Ctrl-C during the
// look-up ends qx4ctl at once.
TEST_F(DiscoverWithADeadNameServer, CtrlCEndsItWhileTheLookUpWaits) {
  // The resolver's longest wait, far beyond the run's hang guard.
  ASSERT_TRUE(ResolveBy(kLongestTry, kMostTries));
  const std::string command = "exec " + CtlDiscover(*net, "1") + " >/dev/null 2>&1";
  const pid_t ctl = ::fork();
  ASSERT_GE(ctl, 0);
  if (ctl == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  EXPECT_TRUE(Asked(kHangGuard)) << "the look-up never asked the name server";
  ::kill(ctl, SIGINT);  // `timeout` hands it on to qx4ctl
  int status = 0;
  ASSERT_EQ(::waitpid(ctl, &status, 0), ctl);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGINT) << status;
}

// qx4ctl discover run inside the host's namespace, whose name resolution the
// test sets, with both adapters answering every request they hear.
struct CommandCase {
  const char* name;
  const char* hostNameAddress;
  bool adaptersAnswer;
  std::set<std::string> listed;
  const char* wait = "1";
  int exitCode = 0;
};

void PrintTo(const CommandCase& c, std::ostream* out) {
  *out << c.name;
}

class DiscoverCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(DiscoverCommand, PrintsEachAnsweringAdapterOnce) {
  const std::string reason = TestNetwork::SkipReason();
  if (!reason.empty()) GTEST_SKIP() << reason;
  const CommandCase& c = GetParam();
  TestNetwork net(2);
  ASSERT_TRUE(net.Ok());
  ASSERT_TRUE(net.MapHostName(net.Host(), c.hostNameAddress));
  std::vector<std::thread> responders = AnswerRequests(net, c.adaptersAnswer);
  std::multiset<std::string> lines;
  const int status = RunCommand(CtlDiscover(net, c.wait), lines);
  for (std::thread& t : responders) t.join();

  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exitCode)
      << status << ' ' << ::testing::PrintToString(lines);
  if (c.exitCode != 0) return;
  EXPECT_EQ(lines, std::multiset<std::string>(c.listed.begin(), c.listed.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiscoverCommand,
    ::testing::Values(
        // The name maps to loopback: the wildcard is bound, each interface gets the request.
        CommandCase{"NameMapsToLoopback", "127.0.1.1", true, {"10.77.1.2", "10.77.2.2"}},
        // The name maps to a LAN address: the limited broadcast leaves by that interface.
        CommandCase{"NameMapsToTheLanAddress", "10.77.1.1", true, {"10.77.1.2"}},
        CommandCase{"NobodyAnswers", "127.0.1.1", false, {}},
        // No time to take answers: it ends at once.
        CommandCase{"NoWait", "127.0.1.1", false, {}, "0"},
        CommandCase{"WaitNotANumber", "127.0.1.1", false, {}, "nan", 2}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx4
