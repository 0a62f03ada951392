// qx4ctl discover run inside the host's namespace, made by the test with its
// adapters' namespaces, whose name resolution the test sets: the program's own
// executable, its output and exit code. Never on this machine's own interfaces.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AdapterSockets.h"
#include "TestNetwork.h"

namespace qx4 {
namespace {

using test::AdapterSocket;
using test::kHangGuard;
using test::Receive;
using test::SendTo;
using test::TestNetwork;

constexpr std::uint16_t kNameServerPort = 53;
// What the resolver takes in resolv.conf: seconds per try, and tries.
constexpr int kShortestTry = 1;
constexpr int kLongestTry = 30;
constexpr int kMostTries = 5;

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
  return test::UdpSocketIn(net.Adapter(1), kNameServerPort);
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
