// The broker away for half a minute while the adapters stream fast: no link is
// dropped, the gate's memory stays within its queue's bound, and the right
// states are published once the broker is back; a broker that stops reading
// leaves the gate's ring to drop, not its socket to swell; and a broker that
// turns the gate away for a while is given every change of state it missed, in order.
#include <filesystem>
#include <fstream>
#include <thread>

#include "GateFixture.h"
#include "ProgramRun.h"

namespace qx4::test {
namespace {

using namespace std::chrono_literals;

// As long as a broker's restart or a network hiccup of a plant may take.
constexpr auto kBrokerAway = 30s;
// The queue holds a few thousand messages; an unbounded one would hold the
// hundred thousand that came meanwhile, and many megabytes.
constexpr long kGrowthLimitKb = 8 * 1024;

// Measure messages many times faster than a real curtain sends them: the gate's
// queue fills within the test.
qx4sim::Options FastMeasures() {
  qx4sim::Options o;
  o.segments = 5;
  o.record = {1, 3, 2, 3, 0, 0, 100};
  o.rate = 2000;
  return o;
}

class GateBrokerAway : public GateFixture {};

TEST_F(GateBrokerAway, KeepsEveryLinkAndBoundsItsMemoryAndPublishesTheStatesOnceBack) {
  const qx4sim::Options fast = FastMeasures();
  qx4sim::Simulator& a = AddSim(fast);
  qx4sim::Simulator& b = AddSim(fast);
  ChildProcess& g =
      StartGate({"--adapter", AdapterArg("a", a), "--adapter", AdapterArg("b", b), "--verbose"});
  {
    MqttRecorder r(broker->Port());
    ASSERT_TRUE(WaitState(r, "a", "online"));
    ASSERT_TRUE(WaitState(r, "b", "online"));
    ASSERT_TRUE(r.WaitFor(
        [](const auto& m) { return PayloadsOf(m, "qx4/b/measures").size() > 1000; }, kGuard));
  }
  const long before = g.ResidentKb();
  broker->Stop();
  ASSERT_TRUE(g.WaitForLog("mqtt: connection to the broker lost", kGuard));
  // The outage itself: the time it lasts is what the test is about.
  std::this_thread::sleep_for(kBrokerAway);
  ASSERT_TRUE(g.WaitForLog("live messages dropped so far", kGuard)) << "the queue never filled";
  const long after = g.ResidentKb();
  EXPECT_LT(after - before, kGrowthLimitKb) << before << " kB before, " << after << " kB after";
  EXPECT_EQ(a.Connections(), 1);
  EXPECT_EQ(b.Connections(), 1);
  EXPECT_TRUE(a.HostConnected());
  EXPECT_TRUE(b.HostConnected());

  ASSERT_TRUE(broker->Start());
  MqttRecorder back(broker->Port());
  EXPECT_TRUE(back.WaitFor(
      [](const auto& m) {
        return LastState(m, "a") == "online" && LastState(m, "b") == "online" &&
               !PayloadsOf(m, std::string("qx4/gate/") + kGateId + "/status").empty() &&
               PayloadsOf(m, "qx4/a/measures").size() > 100;
      },
      kGuard));
  for (const char* name : {"a", "b"}) {
    for (const std::string& s : States(back.Taken(), name))
      EXPECT_EQ(JsonField(s, "state"), "online");
  }
  EXPECT_EQ(g.Log().find(" offline:"), std::string::npos) << g.Log();
}

// What waits in the gate's own socket for a broker that stopped reading: a few hundred
// live messages. The kernel's send buffer, left to grow, would hold megabytes of them
// ahead of every change of state.
constexpr long kSendQueueLimit = 256 * 1024;

TEST_F(GateBrokerAway, ABrokerThatStopsReadingFillsTheGatesRingNotItsSocket) {
  const qx4sim::Options fast = FastMeasures();
  qx4sim::Simulator& a = AddSim(fast);
  ChildProcess& g = StartGate({"--adapter", AdapterArg("a", a), "--verbose"});
  ASSERT_TRUE(g.WaitForLog("a online: identified", kGuard)) << g.Log();
  broker->Pause();
  // The ring drops only once nothing more can be handed to the socket.
  ASSERT_TRUE(g.WaitForLog("live messages dropped so far", kGuard)) << g.Log();
  const long queued = broker->OnlyClientSendQueue();
  broker->Resume();
  ASSERT_GE(queued, 0);
  EXPECT_LT(queued, kSendQueueLimit);
  EXPECT_EQ(g.Log().find(" offline:"), std::string::npos) << g.Log();
}

// Adds `user` to mosquitto's password file at `file`, made anew when `create`.
bool AddUser(const std::string& file, const std::string& user, bool create) {
  const std::string command = std::string(Broker::kPasswdPath) + (create ? " -c" : "") + " -b '" +
                              file + "' " + user + " secret >/dev/null 2>&1 && echo made";
  return RunProgram(command).output == "made\n";
}

TEST_F(GateBrokerAway, EveryChangeOfStateMadeWhileTheBrokerRefusedTheGateFollowsInOrder) {
  const std::string passwords = (folder / "passwords").string();
  ASSERT_TRUE(AddUser(passwords, "recorder", true));
  broker->Stop();
  broker = std::make_unique<Broker>(folder, passwords);
  ASSERT_TRUE(broker->Start());
  MqttRecorder r(broker->Port(), {}, "recorder", "secret");
  ASSERT_TRUE(r.WaitSubscribed(kGuard));
  const std::filesystem::path login = folder / "gate-login";
  std::ofstream(login) << "gate\nsecret\n";
  std::filesystem::permissions(login, std::filesystem::perms::owner_read);

  qx4sim::Options curtain;
  curtain.segments = 5;
  curtain.rate = 200;
  qx4sim::Simulator& sim = AddSim(curtain);
  ChildProcess& g =
      StartGate({"--mqtt-credentials", login.string(), "--adapter", AdapterArg("press1", sim)});
  ASSERT_TRUE(g.WaitForLog("press1 online: identified", kGuard)) << g.Log();
  sim.Stop();
  ASSERT_TRUE(g.WaitForLog("press1 offline: could not connect", kGuard)) << g.Log();
  EXPECT_NE(g.Log().find("refused the connection"), std::string::npos) << g.Log();

  // The gate is let in at its next attempt.
  ASSERT_TRUE(AddUser(passwords, "gate", false));
  broker->Reload();
  ASSERT_TRUE(r.WaitFor(
      [](const auto& m) {
        const auto states = States(m, "press1");
        return !states.empty() &&
               JsonField(states.back(), "reason").starts_with("could not connect");
      },
      kGuard))
      << g.Log();
  std::vector<std::string> seen;
  for (const std::string& s : States(r.Taken(), "press1"))
    seen.push_back(JsonField(s, "state") + ": " + JsonField(s, "reason"));
  ASSERT_EQ(seen.size(), 4u) << ::testing::PrintToString(seen);
  EXPECT_EQ(seen[0], "offline: connecting");
  EXPECT_EQ(seen[1], "online: identified");
  EXPECT_TRUE(seen[2].starts_with("offline: the connection to ") && seen[2].ends_with(" was lost"))
      << seen[2];
  EXPECT_TRUE(seen[3].starts_with("offline: could not connect to ")) << seen[3];
}

}  // namespace
}  // namespace qx4::test
