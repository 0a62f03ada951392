// Adapters that go wrong beside one that does not: one falls silent, one resets
// its connection, one sends garbage. Each is given up ("offline"), and the good
// one keeps its link and its data flowing throughout.
#include "GateFixture.h"

namespace qx4::test {
namespace {

// Well after the identification, the mask and the first data messages.
constexpr long long kFaultAfterBytes = 10000;

class GateFaults : public GateFixture {};

// Went on line, and later off line again.
bool CameAndWent(const MqttRecorder::Messages& m, const std::string& name) {
  bool online = false;
  for (const std::string& s : PayloadsOf(m, "qx4/" + name + "/state")) {
    if (JsonField(s, "state") == "online") online = true;
    if (online && JsonField(s, "state") == "offline") return true;
  }
  return false;
}

TEST_F(GateFaults, EachFaultyAdapterGoesOfflineAndTheGoodOneKeepsGoing) {
  qx4sim::Options curtain;
  curtain.segments = 5;
  curtain.rate = 500;
  qx4sim::Simulator& good = AddSim(curtain);
  qx4sim::Options o = curtain;
  o.muteAfterBytes = kFaultAfterBytes;
  qx4sim::Simulator& silent = AddSim(o);
  o = curtain;
  o.closeAfterBytes = kFaultAfterBytes;
  qx4sim::Simulator& reset = AddSim(o);
  o = curtain;
  o.garbageAfterBytes = kFaultAfterBytes;
  qx4sim::Simulator& garbage = AddSim(o);
  ChildProcess& g = StartGate(
      {"--adapter", AdapterArg("good", good), "--adapter", AdapterArg("silent", silent),
       "--adapter", AdapterArg("reset", reset), "--adapter", AdapterArg("garbage", garbage)});
  MqttRecorder r(broker->Port());
  ASSERT_TRUE(r.WaitFor(
      [](const auto& m) {
        return CameAndWent(m, "silent") && CameAndWent(m, "reset") && CameAndWent(m, "garbage");
      },
      kGuard))
      << g.Log();
  const std::size_t measures = PayloadsOf(r.Taken(), "qx4/good/measures").size();
  EXPECT_TRUE(r.WaitFor(
      [&](const auto& m) { return PayloadsOf(m, "qx4/good/measures").size() > measures + 100; },
      kGuard));
  const auto taken = r.Taken();
  // "connecting" first, then on line throughout.
  const auto goodStates = States(taken, "good");
  ASSERT_GE(goodStates.size(), 2u);
  for (std::size_t i = 1; i < goodStates.size(); ++i) {
    EXPECT_EQ(JsonField(goodStates[i], "state"), "online") << goodStates[i];
  }
  EXPECT_EQ(good.Connections(), 1);

  const auto reasonOf = [&](const std::string& name) {
    for (const std::string& s : States(taken, name)) {
      if (JsonField(s, "state") == "offline" && JsonField(s, "reason") != "connecting") {
        return JsonField(s, "reason");
      }
    }
    return std::string();
  };
  EXPECT_NE(reasonOf("silent").find("no reply to 'C'"), std::string::npos) << reasonOf("silent");
  EXPECT_NE(reasonOf("reset").find("was lost"), std::string::npos) << reasonOf("reset");
  EXPECT_NE(reasonOf("garbage").find("no reply to 'C'"), std::string::npos) << reasonOf("garbage");
  // Nothing but identifications and TEACH-IN reads went to any curtain.
  for (const auto* sim : {&good, &silent, &reset, &garbage}) {
    for (const char letter : std::string("DEGHJK")) EXPECT_EQ(sim->CommandsReceived(letter), 0);
  }
}

}  // namespace
}  // namespace qx4::test
