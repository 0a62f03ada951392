// The broker away for half a minute while the adapters stream fast: no link is
// dropped, the gate's memory stays within its queue's bound, and the right
// states are published once the broker is back.
#include <thread>

#include "GateFixture.h"

namespace qx4::test {
namespace {

using namespace std::chrono_literals;

// As long as a broker's restart or a network hiccup of a plant may take.
constexpr auto kBrokerAway = 30s;
// The queue holds a few thousand messages; an unbounded one would hold the
// hundred thousand that came meanwhile, and many megabytes.
constexpr long kGrowthLimitKb = 8 * 1024;

class GateBrokerAway : public GateFixture {};

TEST_F(GateBrokerAway, KeepsEveryLinkAndBoundsItsMemoryAndPublishesTheStatesOnceBack) {
  qx4sim::Options fast;
  fast.segments = 5;
  fast.record = {1, 3, 2, 3, 0, 0, 100};
  fast.rate = 2000;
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

}  // namespace
}  // namespace qx4::test
