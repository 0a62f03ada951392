// qx4gate against Debian's broker: retained states and the gate's status, the
// live messages in the order the simulator sent them, the last will, and the
// states after the broker or an adapter went away and came back.
#include <signal.h>

#include <algorithm>
#include <cstdlib>

#include "GateFixture.h"
#include "HeldLoopbackPort.h"
#include "LoopbackServer.h"
#include "ProgramRun.h"

namespace qx4::test {
namespace {

constexpr std::size_t kEnough = 300;  // live messages to compare
constexpr int kFiveSegments = 5;
// 5 segments of 21 beams each. It must change together with kFiveSegments, because the state
// fields are compared with both numbers.
constexpr int kBeams = 105;

// The fifth record byte is 0, so the curtain sends without being asked, and the tests that wait
// for live messages rely on that. The default record makes it send beam arrays; kMeasureRecord
// replaces them with two measures per message.
qx4sim::Options Curtain(std::array<std::uint8_t, 7> record = {1, 3, 1, 0, 0, 0, 100}) {
  qx4sim::Options o;
  o.segments = kFiveSegments;
  o.record = record;
  o.rate = 200;
  return o;
}

// Measure messages: measure 1 "top beam dark", measure 2 "bottom beam dark".
const std::array<std::uint8_t, 7> kMeasureRecord{1, 3, 2, 3, 0, 0, 100};

std::string StatusTopic() {
  return std::string("qx4/gate/") + kGateId + "/status";
}

// Empty for an empty list, so a condition can ask for the latest state before the first message
// has come: JsonField of an empty text is empty too and equals no expected state.
std::string Last(const std::vector<std::string>& v) {
  return v.empty() ? std::string() : v.back();
}

// The 1-byte measures of binary 'B' frames: "m1 m2".
std::vector<std::string> SentMeasures(const qx4sim::Simulator& sim) {
  std::vector<std::string> out;
  for (const auto& f : sim.SentDataMessages()) {
    // A frame with two 1-byte measures has 10 bytes: STX, length, 'B', two pairs of code and
    // value, one more byte, ETX and the check byte. The values therefore stand at 4 and 6.
    if (f.size() == 10 && f[2] == 'B')
      out.push_back(std::to_string(f[4]) + " " + std::to_string(f[6]));
  }
  return out;
}

// The beams of binary 'A' frames of a 21-beam curtain, beam 1 first, four to a hex digit.
std::vector<std::string> SentBeams(const qx4sim::Simulator& sim, int beams) {
  std::vector<std::string> out;
  for (const auto& f : sim.SentDataMessages()) {
    if (f.size() < 4 || f[2] != 'A') continue;
    std::string hex;
    // 105 beams make 27 digits: 26 full groups of four, and a last one that holds beam 105 alone.
    for (int first = 0; first < beams; first += 4) {
      int digit = 0;
      for (int k = first; k < first + 4; ++k) {
        // The beams start at byte 3, three bytes to a segment with the highest beams first. Beam
        // index 0 is bit 0 of byte 3 + 0 + 2 - 0 = 5, index 20 is bit 4 of byte 3, and index 21
        // starts the next segment at bit 0 of byte 8.
        const std::size_t byte = static_cast<std::size_t>(3 + (k / 21) * 3 + 2 - (k % 21) / 8);
        // The earlier beam becomes the higher bit of the digit. Past the last beam a 0 is shifted
        // in without reading the frame, where the bytes behind the beams would be taken for beams.
        // Index 104 alone, when dark, gives the digit 8.
        digit = digit << 1 | (k < beams && (f[byte] >> (k % 21 % 8) & 1) ? 1 : 0);
      }
      hex += "0123456789abcdef"[digit];
    }
    out.push_back(hex);
  }
  return out;
}

// True when `got` appears in `sent` as one unbroken stretch. It may start late and end early,
// since the recorder joins a running stream, but a lost, doubled or swapped message fails. An
// empty `got` matches any non-empty `sent`, so callers first wait until enough has come.
bool IsRunOf(const std::vector<std::string>& got, const std::vector<std::string>& sent) {
  return std::search(sent.begin(), sent.end(), got.begin(), got.end()) != sent.end();
}

class GateMqtt : public GateFixture {};

// One adapter has a simulator and the other points to a port where nothing listens, so an online
// and an offline state are both checked.
TEST_F(GateMqtt, RetainsEveryStateAndTheGatesStatusAndSaysOfflineWhenStopped) {
  auto& sim = AddSim(Curtain());
  ChildProcess& g = StartGate({"--adapter", AdapterArg("press1", sim), "--adapter",
                               "press2=127.0.0.1:" + LoopbackServer::ClosedPortText()});
  {
    // This recorder is here for its waits: both adapters must have reached their final state
    // before the late subscriber connects. Otherwise that one could get a state live, with the
    // retained flag clear, and the check of the flag would fail.
    MqttRecorder live(broker->Port());
    ASSERT_TRUE(WaitState(live, "press1", "online"));
    ASSERT_TRUE(live.WaitFor(
        [](const auto& m) {
          return JsonField(Last(States(m, "press2")), "reason").find("could not connect") == 0;
        },
        kGuard));
  }
  // A subscriber that comes later is given all of it by the broker.
  MqttRecorder late(broker->Port());
  ASSERT_TRUE(late.WaitFor(
      [](const auto& m) {
        return !PayloadsOf(m, StatusTopic()).empty() && !States(m, "press1").empty() &&
               !States(m, "press2").empty();
      },
      kGuard));
  for (const auto& m : late.Taken()) {
    // A broker sets the retained flag on what it had stored before the subscription. The live
    // messages of press1 arrive in between and are not part of this check.
    if (m.topic == StatusTopic() || m.topic.ends_with("/state")) {
      EXPECT_TRUE(m.retained) << m.topic;
    }
  }
  const auto taken = late.Taken();
  EXPECT_EQ(Last(PayloadsOf(taken, StatusTopic())), "online");
  const std::string press1 = Last(States(taken, "press1"));
  EXPECT_EQ(JsonField(press1, "state"), "online");
  EXPECT_EQ(JsonField(press1, "family"), "c");
  EXPECT_EQ(JsonField(press1, "beams"), std::to_string(kBeams));
  EXPECT_EQ(JsonField(press1, "beamsPerSegment"), "21");
  EXPECT_EQ(JsonField(press1, "segments"), std::to_string(kFiveSegments));
  EXPECT_EQ(JsonField(Last(States(taken, "press2")), "state"), "offline");

  g.Signal(SIGTERM);
  EXPECT_EQ(g.Wait(kGuard), 0);
  // The late recorder is still connected while the gate stops, and the broker may deliver the last
  // messages after the process has ended, so this waits instead of looking once.
  EXPECT_TRUE(late.WaitFor(
      [](const auto& m) {
        return Last(PayloadsOf(m, StatusTopic())) == "offline" &&
               JsonField(Last(States(m, "press1")), "reason") == "the gate stopped";
      },
      kGuard));
  const std::string log = g.Log();
  EXPECT_NE(log.find("press1 online: identified ('c' curtain, 105 beams in 5 segments)"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("press2 offline: could not connect to 127.0.0.1:"), std::string::npos) << log;
  EXPECT_FALSE(sim.HostConnected());  // the link was closed
}

TEST_F(GateMqtt, MeasuresAndBeamsComeInTheOrderTheSimulatorSentThem) {
  auto& measures = AddSim(Curtain(kMeasureRecord));
  auto& beams = AddSim(Curtain());
  StartGate({"--adapter", AdapterArg("m", measures), "--adapter", AdapterArg("b", beams)});
  MqttRecorder r(broker->Port());
  // Waiting for kEnough of both kinds also makes sure that the lists below are not empty, which
  // IsRunOf and gotBeams.front() need.
  ASSERT_TRUE(r.WaitFor(
      [](const auto& m) {
        return PayloadsOf(m, "qx4/m/measures").size() >= kEnough &&
               PayloadsOf(m, "qx4/b/beams").size() >= kEnough;
      },
      kGuard));
  // One copy serves the checks below, because the recorder's thread goes on adding messages. The
  // simulators' lists are read after it and so reach at least as far.
  const auto taken = r.Taken();

  std::vector<std::string> gotMeasures;
  // Times may repeat but not go back. A missing "t" reads as 0 and fails as soon as an earlier
  // message had a positive time.
  long long lastT = 0;
  for (const std::string& p : PayloadsOf(taken, "qx4/m/measures")) {
    gotMeasures.push_back(JsonField(p, "m1") + " " + JsonField(p, "m2"));
    const long long t = std::atoll(JsonField(p, "t").c_str());
    EXPECT_GE(t, lastT);
    lastT = t;
  }
  EXPECT_TRUE(PayloadsOf(taken, "qx4/m/beams").empty());  // measure messages carry no beams
  EXPECT_TRUE(IsRunOf(gotMeasures, SentMeasures(measures)));

  std::vector<std::string> gotBeams;
  for (const std::string& p : PayloadsOf(taken, "qx4/b/beams")) {
    const std::string hex = JsonField(p, "beams");
    gotBeams.push_back(hex);
    int dark = 0;
    // Adds up the set bits digit by digit: "f" counts 4 and "8" counts 1. The sum must equal the
    // message's own "dark" field.
    for (const char c : hex)
      dark += __builtin_popcount(static_cast<unsigned>(std::stoi(std::string(1, c), nullptr, 16)));
    EXPECT_EQ(JsonField(p, "dark"), std::to_string(dark));
  }
  // (105 + 3) / 4 = 27 digits, the division rounded up. The length is checked before the contents
  // are compared.
  ASSERT_EQ(gotBeams.front().size(), static_cast<std::size_t>((kBeams + 3) / 4));
  EXPECT_TRUE(IsRunOf(gotBeams, SentBeams(beams, kBeams)));
  // A beam array's measures are its top and bottom dark beams, one message each.
  EXPECT_GE(PayloadsOf(taken, "qx4/b/measures").size(), gotBeams.size());
}

TEST_F(GateMqtt, MaxRateThinsTheLiveMessagesOfEachAdapter) {
  constexpr int kRate = 10;
  auto& sim = AddSim(Curtain(kMeasureRecord));
  StartGate({"--adapter", AdapterArg("m", sim), "--max-rate", std::to_string(kRate)});
  MqttRecorder r(broker->Port());
  constexpr std::size_t kCount = 20;
  ASSERT_TRUE(r.WaitFor(
      [](const auto& m) { return PayloadsOf(m, "qx4/m/measures").size() >= kCount; }, kGuard));
  const auto got = PayloadsOf(r.Taken(), "qx4/m/measures");
  // Each is sent a whole interval after the one before, and taken no later than sent.
  const long long span = std::atoll(JsonField(got[kCount - 1], "t").c_str()) -
                         std::atoll(JsonField(got[0], "t").c_str());
  // 20 messages are 19 intervals of 100 ms apart when sent. One interval is allowed for, because
  // "t" is when the data was taken and not when it was sent: 18 * 1000 / 10 = 1800 ms.
  EXPECT_GE(span, static_cast<long long>(kCount - 2) * 1000 / kRate);
  // Shows that messages were really left out. The check of the span alone would also pass if the
  // simulator itself were slow.
  EXPECT_GT(SentMeasures(sim).size(), 3 * got.size());
}

TEST_F(GateMqtt, TheLastWillSaysOfflineWhenTheGateIsKilled) {
  auto& sim = AddSim(Curtain());
  ChildProcess& g = StartGate({"--adapter", AdapterArg("press1", sim)});
  MqttRecorder r(broker->Port());
  ASSERT_TRUE(WaitState(r, "press1", "online"));
  // The broker gets the will when the gate connects, so "online" must be seen before the kill. It
  // also makes the "offline" below a real change.
  ASSERT_TRUE(r.WaitFor(
      [](const auto& m) { return Last(PayloadsOf(m, StatusTopic())) == "online"; }, kGuard));
  // SIGKILL cannot be caught, so the gate has no chance to publish anything. The broker sends the
  // will when the connection breaks without an MQTT disconnect.
  g.Signal(SIGKILL);
  // A process ended by a signal is reported the way a shell does it, here 128 + 9 = 137.
  EXPECT_EQ(g.Wait(kGuard), 128 + SIGKILL);
  EXPECT_TRUE(r.WaitFor(
      [](const auto& m) { return Last(PayloadsOf(m, StatusTopic())) == "offline"; }, kGuard));
  // A subscriber that comes after the death gets "offline" only if the will itself was retained.
  MqttRecorder late(broker->Port());
  EXPECT_TRUE(late.WaitFor(
      [](const auto& m) { return Last(PayloadsOf(m, StatusTopic())) == "offline"; }, kGuard));
}

TEST_F(GateMqtt, TheStatesAreThereAgainAfterTheBrokerRestarts) {
  auto& sim = AddSim(Curtain());
  StartGate({"--adapter", AdapterArg("press1", sim), "--adapter",
             "press2=127.0.0.1:" + LoopbackServer::ClosedPortText()});
  {
    MqttRecorder r(broker->Port());
    ASSERT_TRUE(WaitState(r, "press1", "online"));
  }
  broker->Stop();
  ASSERT_TRUE(broker->Start());  // without persistence: nothing retained survived
  MqttRecorder late(broker->Port());
  // Neither adapter changed its state during the restart, so sending changes alone would not
  // satisfy this: after reconnecting, the gate has to publish its status and both states again.
  EXPECT_TRUE(late.WaitFor(
      [](const auto& m) {
        return Last(PayloadsOf(m, StatusTopic())) == "online" &&
               LastState(m, "press1") == "online" && LastState(m, "press2") == "offline";
      },
      kGuard));
  EXPECT_EQ(sim.Connections(), 1);  // the adapter's link did not notice
}

TEST_F(GateMqtt, AnAdapterThatGoesAwayIsOfflineAndOnlineAgainWhenItIsBack) {
  // The adapter's port stays the test's while no simulator listens on it.
  const HeldLoopbackPort port;
  // Both simulators are made from these options, so the second one listens on the port the gate
  // already knows.
  qx4sim::Options o = SimOnLoopback(Curtain());
  o.tcpPort = static_cast<std::uint16_t>(port.Number());
  qx4sim::Simulator first(o);
  ASSERT_TRUE(first.Start()) << first.Error();
  StartGate({"--adapter", AdapterArg("press1", first)});
  MqttRecorder r(broker->Port());
  ASSERT_TRUE(WaitState(r, "press1", "online"));
  first.Stop();
  ASSERT_TRUE(WaitState(r, "press1", "offline"));
  const auto states = States(r.Taken(), "press1");
  // Looks at the state right after the first "online" instead of the latest one: retries while the
  // port is closed may publish further states with other reasons, and the loss would then no
  // longer be last.
  const auto online = std::find_if(states.begin(), states.end(), [](const std::string& s) {
    return JsonField(s, "state") == "online";
  });
  ASSERT_NE(online, states.end());
  // online[1] is read next, so there must be an element behind the one found.
  ASSERT_NE(online + 1, states.end());
  EXPECT_NE(JsonField(online[1], "reason").find("was lost"), std::string::npos) << online[1];
  qx4sim::Simulator again(o);
  ASSERT_TRUE(again.Start()) << again.Error();
  EXPECT_TRUE(WaitState(r, "press1", "online"));
  // The messages from before the loss are counted first; only a higher number shows that live data
  // flows over the new link.
  const std::size_t measures = PayloadsOf(r.Taken(), "qx4/press1/measures").size();
  EXPECT_TRUE(r.WaitFor(
      [&](const auto& m) { return PayloadsOf(m, "qx4/press1/measures").size() > measures; },
      kGuard));
  again.Stop();
}

// A throwaway certificate authority and a broker certificate for 127.0.0.1 signed by it.
bool MakeCertificates(const std::filesystem::path& dir) {
  const std::string d = dir.string();
  // The steps are joined with &&, so the first failure ends the script. The directory stands in
  // single quotes and must not contain one itself. The broker is reached by address, which is why
  // the certificate carries it as a subjectAltName.
  const std::string script =
      "cd '" + d +
      "' && "
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
      "-subj /CN=qx4-test-ca -keyout ca.key -out ca.pem && "
      "openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 "
      "-keyout broker.key -out broker.csr && "
      "printf 'subjectAltName=IP:127.0.0.1\\n' > san.ext && "
      "openssl x509 -req -in broker.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 1 "
      "-extfile san.ext -out broker.pem && "
      // The broker may read it as a user of its own.
      "chmod 644 broker.key";
  // The script's own output is thrown away, so the text is exactly "made" when each step succeeded
  // and empty otherwise.
  return RunProgram("(" + script + ") >/dev/null 2>&1 && echo made").output == "made\n";
}

// A certificate for 127.0.0.1 that signs itself: no CA file of the gate's accepts it.
bool MakeForeignCertificate(const std::filesystem::path& dir) {
  // The address in it is right, so it is the unknown signer alone that makes a client with ca.pem
  // refuse it.
  const std::string script =
      "cd '" + dir.string() +
      "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
      "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout foreign.key "
      "-out foreign.pem && chmod 644 foreign.key";
  return RunProgram("(" + script + ") >/dev/null 2>&1 && echo made").output == "made\n";
}

TEST_F(GateMqtt, ATlsBrokerIsReachedWithTheCaFile) {
  if (!IsExecutable("/usr/bin/openssl")) GTEST_SKIP() << "openssl is not installed";
  ASSERT_TRUE(MakeCertificates(folder));
  // The fixture's broker runs without TLS. It is stopped and replaced before the gate starts, and
  // the recorder asks the new object for its port.
  broker->Stop();
  broker = std::make_unique<Broker>(folder, (folder / "broker.pem").string(),
                                    (folder / "broker.key").string());
  ASSERT_TRUE(broker->Start()) << "mosquitto did not start with TLS";
  auto& sim = AddSim(Curtain());
  const std::string ca = (folder / "ca.pem").string();
  StartGate({"--adapter", AdapterArg("press1", sim), "--mqtt-cafile", ca});
  MqttRecorder r(broker->Port(), ca);
  EXPECT_TRUE(WaitState(r, "press1", "online")) << gate->Log();
  EXPECT_TRUE(r.WaitFor([](const auto& m) { return !PayloadsOf(m, "qx4/press1/measures").empty(); },
                        kGuard));
}

// The gate first meets a broker whose certificate its CA file does not cover, then the same broker
// with a good one. It must get through without being restarted.
TEST_F(GateMqtt, AfterARefusedCertificateTheGateTriesTheBrokerAgain) {
  if (!IsExecutable("/usr/bin/openssl")) GTEST_SKIP() << "openssl is not installed";
  ASSERT_TRUE(MakeCertificates(folder) && MakeForeignCertificate(folder));
  // The broker serves whatever certificate is copied here before it starts.
  const auto served = folder / "served.pem";
  const auto servedKey = folder / "served.key";
  const auto serve = [&](const std::string& name) {
    std::filesystem::copy_file(folder / (name + ".pem"), served,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(folder / (name + ".key"), servedKey,
                               std::filesystem::copy_options::overwrite_existing);
  };
  broker->Stop();
  serve("foreign");
  // The broker is given fixed paths, so copying other files there and starting the same object
  // again is enough to change its certificate.
  broker = std::make_unique<Broker>(folder, served.string(), servedKey.string());
  ASSERT_TRUE(broker->Start()) << "mosquitto did not start with TLS";
  auto& sim = AddSim(Curtain());
  const std::string ca = (folder / "ca.pem").string();
  StartGate({"--adapter", AdapterArg("press1", sim), "--mqtt-cafile", ca});
  // The exchange must wait for this line; without it the good certificate could be in place before
  // the gate had tried the foreign one.
  ASSERT_TRUE(gate->WaitForLog("certificate verify failed", kGuard)) << gate->Log();

  broker->Stop();
  serve("broker");
  ASSERT_TRUE(broker->Start());
  // Created only now, because a recorder with this CA file would have refused the foreign
  // certificate as well.
  MqttRecorder r(broker->Port(), ca);
  EXPECT_TRUE(r.WaitFor(
      [](const auto& m) {
        return Last(PayloadsOf(m, StatusTopic())) == "online" && LastState(m, "press1") == "online";
      },
      kGuard))
      << gate->Log();
  gate->Signal(SIGTERM);
  EXPECT_EQ(gate->Wait(kGuard), 0);
}

}  // namespace
}  // namespace qx4::test
