// The device object against qx4sim over loopback, in real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "DeviceStateAccess.h"
#include "LoopbackServer.h"
#include "SimOnLoopback.h"
#include "device/CVirtualQX4.h"
#include "platform/RealTimePlatform.h"
#include "sim/Simulator.h"

namespace qx4 {
namespace {

// Drives the device core through connecting, configuring, the short protocol and reopening, with a
// simulator in the same process as its peer. A typical test fills in the options, starts the
// simulator, connects to the port it listens on and compares the core's state with what the
// simulator holds or has counted. Streamed data reaches the state only while the user-interface
// loop runs, so checks on it poll with a time limit. Options must be complete before the start,
// because the simulator is built from them.
qx4sim::Options SimOptions() {
  qx4sim::Options o = test::SimOnLoopback();
  o.rate = 50;
  return o;
}

// GoogleTest builds a new fixture for each test, so no link, state or command count carries over.
class DeviceSim : public ::testing::Test {
 protected:
  // Must come before Connect, which reads the port from `sim`. It returns void because ASSERT_TRUE
  // can only be used in a function that does.
  void Start(const qx4sim::Options& options) {
    sim = std::make_unique<qx4sim::Simulator>(options);
    ASSERT_TRUE(sim->Start()) << sim->Error();
  }
  bool Connect() { return core.Connect("127.0.0.1", sim->TcpPort()); }
  // Runs the user-interface loop until `done`; false only when it never comes.
  template <typename F>
  bool RunUntil(F done) {
    // The steady clock ignores changes of the system time, so the limit is neither cut short nor
    // stretched.
    const auto end = std::chrono::steady_clock::now() + kHangGuard;
    while (!done() && std::chrono::steady_clock::now() < end) platform.RunFor(kSlice);
    // Looks once more, so a condition met during the last slice counts even when the time is up.
    return done();
  }
  // A limit for hangs, not an expected duration: a wait ends at the first look that finds its
  // condition true, so only a failing run takes this long.
  static constexpr auto kHangGuard = std::chrono::seconds(60);
  static constexpr auto kSlice = std::chrono::milliseconds(10);  // between looks at `done`

  std::unique_ptr<qx4sim::Simulator> sim;
  RealTimePlatform platform;
  // Needs `platform` declared above it. Members are destroyed in reverse order, so the core goes
  // first and the simulator outlives its client.
  CVirtualQX4 core{platform};
};

// `family`, `segments` and `countBytes` configure the simulator; the last two fields are what the
// core must report after identification. `name` becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct FamilyCase {
  const char* name;
  char family;
  int segments;
  int countBytes;
  int beamsPerSegment;
  int beamCount;
};

class Families : public DeviceSim, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(Families, ConnectIdentifiesAndShowsLiveBeams) {
  const FamilyCase& c = GetParam();
  auto options = SimOptions();
  options.family = c.family;
  options.segments = c.segments;
  options.countBytes = c.countBytes;
  options.record = {1, 3, 1, 0, 0, 0, 100};
  Start(options);

  ASSERT_TRUE(Connect());
  EXPECT_EQ(core.State().sessionState, SessionState::OnLine);
  EXPECT_EQ(core.State().beamsPerSegment, c.beamsPerSegment);
  EXPECT_EQ(core.State().beamCount, c.beamCount);
  EXPECT_EQ(core.State().configRecord, (ConfigRecord{1, 3, 1, 0, 0, 0, 100}));
  EXPECT_EQ(core.State().dipSwitches, sim->DipSwitches());
  EXPECT_EQ(core.State().hostPort, std::to_string(sim->TcpPort()));

  // Both flags must hold at the same look.
  EXPECT_TRUE(RunUntil([&] { return core.State().streaming && core.State().beamDataValid; }));
}

// The expected beam count is segments times beams per segment: 5 * 21 = 105, 16 * 21 = 336, 17 * 6
// = 102 and 11 * 6 = 66.
INSTANTIATE_TEST_SUITE_P(Cases, Families,
                         ::testing::Values(FamilyCase{"TwentyOneBeam", 'c', 5, 0, 21, 105},
                                           FamilyCase{"TwentyOneBeamTwoByteCount", 'c', 16, 2, 21,
                                                      336},
                                           FamilyCase{"SixBeam", 'q', 17, 0, 6, 102},
                                           FamilyCase{"SixBeamTwoByteCount", 'q', 11, 2, 6, 66}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DeviceSim, ReadsTeachInMask) {
  Start(SimOptions());
  std::array<std::uint8_t, 48> mask{};
  // Marks the first byte and the last two of the 33 in use, each with a different value, so a
  // shifted, swapped or shortened read shows.
  mask[0] = 0x1F;
  mask[31] = 0x0F;
  mask[32] = 0xF0;
  sim->SetTeachIn(mask);
  ASSERT_TRUE(Connect());
  ASSERT_TRUE(core.ReadTeachIn(true));
  ASSERT_EQ(core.State().TeachInBytes(), 33);
  EXPECT_TRUE(std::equal(mask.begin(), mask.begin() + 33, core.State().teachInMask.begin()));
}

TEST_F(DeviceSim, ConfigurationSessionDownloadsUploadsAndReopensAfterBaudChange) {
  Start(SimOptions());
  ASSERT_TRUE(Connect());
  ASSERT_TRUE(core.EnterConfiguration());
  EXPECT_EQ(core.State().sessionState, SessionState::Configuring);
  EXPECT_TRUE(sim->Configuring());

  ASSERT_TRUE(core.ReadConfiguration(false));
  EXPECT_EQ(core.State().configRecord, sim->Record());

  // Changes the core's copy only; the simulator holds the new record after WriteConfiguration.
  core.SetConfigRecord({0x03, 2, 4, 5, 1, 0x02, 50});
  ASSERT_TRUE(core.WriteConfiguration(false));
  EXPECT_EQ(sim->Record(), (std::array<std::uint8_t, 7>{0x03, 2, 4, 5, 1, 0x02, 50}));
  BeamArray edited{};
  edited[2] = 0x81;
  core.SetTeachInMask(edited);
  ASSERT_TRUE(core.WriteTeachIn(false));
  EXPECT_EQ(sim->TeachIn()[2], 0x81);

  // Each sent once: what the simulator holds is what they carried.
  EXPECT_EQ(sim->CommandsReceived('H'), 1);
  EXPECT_EQ(sim->CommandsReceived('J'), 1);
  // Taken before the session ends, so that the last check can tell whether reopening identified
  // the device again.
  const int identifications = sim->CommandsReceived('C');

  // The link was opened for index 0; the record now says 2.
  ASSERT_TRUE(core.EndConfiguration());
  EXPECT_EQ(core.State().sessionState, SessionState::OnLine);
  EXPECT_EQ(core.State().recordedBaudIndex, 2);
  EXPECT_TRUE(RunUntil([&] { return sim->HostConnected() && core.State().streaming; }))
      << "data flows on the reopened link";
  // One connection from Connect and one from the reopen.
  EXPECT_EQ(sim->Connections(), 2);
  EXPECT_EQ(sim->CommandsReceived('C'), identifications) << "no new identification";
}

// An adapter that serves one host at a time may still hold the connection the
// session end closed; a new one made meanwhile is closed at once.
TEST_F(DeviceSim, ReopenWaitsOutAnAdapterStillHoldingTheOldConnection) {
  auto options = SimOptions();
  options.holdClosedMs = 400;
  Start(options);
  ASSERT_TRUE(Connect());
  ASSERT_TRUE(core.EnterConfiguration());
  ConfigRecord record = core.State().configRecord;
  record[1] = 2;  // another baud index than the link was opened for
  // No WriteConfiguration follows: the changed index in the core's own record is enough to make
  // the session end reopen the link.
  core.SetConfigRecord(record);

  ASSERT_TRUE(core.EndConfiguration());
  EXPECT_TRUE(core.Link().IsWorkerRunning());
  EXPECT_TRUE(RunUntil([&] { return sim->HostConnected() && core.State().streaming; }))
      << "data flows on the reopened link";
  EXPECT_TRUE(core.EnterConfiguration()) << "and commands are answered on it";
}

TEST_F(DeviceSim, ReopenTheAdapterNeverKeepsLeavesTheLinkClosed) {
  auto options = SimOptions();
  // Ten minutes, ten times the hang guard, so the reopen has to give up rather than outlast the
  // hold.
  options.holdClosedMs = 600000;
  Start(options);
  ASSERT_TRUE(Connect());
  ASSERT_TRUE(core.EnterConfiguration());
  ConfigRecord record = core.State().configRecord;
  record[1] = 2;
  core.SetConfigRecord(record);

  // The result covers the reopen too: it is false here although the session itself ended, as the
  // state below shows.
  EXPECT_FALSE(core.EndConfiguration());
  EXPECT_EQ(core.State().sessionState, SessionState::OnLine) << "the 'e' reply came";
  EXPECT_FALSE(core.Link().IsOpen());
  EXPECT_FALSE(core.Link().IsWorkerRunning());
}

TEST_F(DeviceSim, ShortProtocolSwitchedOnAndOff) {
  auto options = SimOptions();
  options.record = {0x81, 3, 2, 0, 0, 0, 100};  // short protocol, top dark beam only
  Start(options);
  ASSERT_TRUE(Connect());
  core.StartShortProtocol();
  EXPECT_TRUE(
      RunUntil([&] { return core.Link().ShortProtocolMode() == 1 && core.State().streaming; }));
  // In this mode data streams without the beam data becoming valid, so `streaming` alone does not
  // mean there are beams to show.
  EXPECT_FALSE(core.State().beamDataValid);

  core.StopShortProtocol();
  // Checked without running the loop: the mode is off as soon as the call returns. Entering
  // configuration then shows that ordinary commands are answered again.
  EXPECT_EQ(core.Link().ShortProtocolMode(), 0);
  ASSERT_TRUE(core.EnterConfiguration());
  EXPECT_EQ(core.State().sessionState, SessionState::Configuring);
}

TEST_F(DeviceSim, ConnectionRefusedLeavesLinkClosedAndStateReset) {
  // Set by hand so that the OffLine expected below must come from the failed Connect and not from
  // the initial state.
  DeviceStateAccess::Of(core).sessionState = SessionState::OnLine;

  EXPECT_FALSE(core.Connect("127.0.0.1", test::LoopbackServer::ClosedPort()));
  EXPECT_FALSE(core.Link().IsOpen());
  EXPECT_EQ(core.State().sessionState, SessionState::OffLine);
}

TEST_F(DeviceSim, AdapterClosingMidFrameDeliversNothing) {
  auto options = SimOptions();
  options.cutFrame = 1;  // half of the first frame, then the connection closes
  Start(options);

  EXPECT_FALSE(Connect()) << "the identification reply never comes";
  EXPECT_FALSE(core.State().streaming) << "no message came out of the half frame";
  EXPECT_EQ(core.State().sessionState, SessionState::OffLine);
  EXPECT_TRUE(core.Link().IsOpen()) << "a broken stream is not repaired";
  // The failed Connect left the link open, so closing it takes an explicit call.
  EXPECT_TRUE(core.Disconnect());
  EXPECT_FALSE(core.Link().IsOpen());
}

TEST_F(DeviceSim, ConnectWhileOpenClosesOldLinkFirst) {
  auto options = SimOptions();
  options.silent = true;
  Start(options);
  auto good = SimOptions();
  qx4sim::Simulator second(good);
  ASSERT_TRUE(second.Start());

  EXPECT_FALSE(Connect());  // no identification reply: the link stays open
  EXPECT_TRUE(core.Link().IsOpen());
  EXPECT_TRUE(core.Connect("127.0.0.1", second.TcpPort()));
  // The first simulator notices the close in its own time, hence the wait instead of a direct
  // check.
  EXPECT_TRUE(RunUntil([&] { return !sim->HostConnected(); }));
  EXPECT_EQ(core.State().sessionState, SessionState::OnLine);
}

}  // namespace
}  // namespace qx4
