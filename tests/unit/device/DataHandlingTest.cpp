// Data messages on line: change detection, the redraws and the short protocol.
#include <gtest/gtest.h>

#include <random>

#include "DeviceStateAccess.h"
#include "Frames.h"
#include "RecordingView.h"
#include "device/CVirtualQX4.h"
#include "device/DarkBeams.h"
#include "device/DeviceConstants.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4 {
namespace {

using test::Bytes;
using test::Message;

class DataHandling : public ::testing::Test {
 protected:
  DataHandling() {
    core.AttachView(&view);
    core.Link().AttachWindow(&core);
  }
  ~DataHandling() override {
    core.Link().DetachWindow();
    core.AttachView(nullptr);
  }

  // Identifies a 21-beam curtain of `segments` with `record`, by default in remote mode.
  void Identify(int segments, const ConfigRecord& record, std::uint8_t dipSwitches = 0x80) {
    Bytes reply{static_cast<std::uint8_t>(21 * segments), dipSwitches};
    reply.insert(reply.end(), record.begin(), record.end());
    core.HandleMessage(Message('c', reply));
    ASSERT_EQ(core.State().sessionState, SessionState::OnLine);
    view.calls.clear();
  }

  // 105 beams: 15 data bytes and the state byte.
  static LinkMessage Beams(std::uint8_t low, std::uint8_t state) {
    Bytes payload(15, 0);
    payload[2] = low;  // beams 0..7
    payload.push_back(state);
    return Message('A', payload);
  }

  void Feed(const Bytes& bytes) {
    core.Link().OnBytesReceived(bytes.data(), static_cast<int>(bytes.size()));
    platform.RunFor(std::chrono::milliseconds(1));
  }

  VirtualTimePlatform platform;
  test::RecordingView view;
  CVirtualQX4 core{platform};
  const ConfigRecord defaultRecord{1, 3, 1, 0, 0, 0, 100};
  const ConfigRecord shortRecord{0x81, 3, 2, 0, 0, 0, 100};
};

TEST_F(DataHandling, BeamArrayRedrawsOnlyOnChange) {
  Identify(5, defaultRecord);
  core.HandleMessage(Beams(0x06, 0x80));  // beams 2 and 3 dark
  EXPECT_EQ(view.calls,
            (std::vector<std::string>{"status", "beams", "measure0=3", "measure1=2", "live"}));
  EXPECT_EQ(core.State().topDarkBeam, 3);
  EXPECT_EQ(core.State().bottomDarkBeam, 2);
  EXPECT_EQ(core.State().beamStates[2], 0x06);

  view.calls.clear();
  core.HandleMessage(Beams(0x06, 0x80));
  EXPECT_TRUE(view.calls.empty()) << "identical message";

  core.HandleMessage(Beams(0x06, 0x00));
  EXPECT_EQ(view.calls.front(), "status") << "same beams, other state byte";
  EXPECT_EQ(core.State().dipSwitches & 0x80, 0);
}

TEST_F(DataHandling, SupervisionExpiryForcesRedrawOfIdenticalMessage) {
  Identify(5, defaultRecord);
  core.HandleMessage(Beams(0x01, 0x87));
  platform.RunFor(std::chrono::milliseconds(1001));  // silent: no identification follows
  EXPECT_FALSE(core.State().streaming);
  EXPECT_TRUE(core.State().silent) << "the status box says so, not On line";
  EXPECT_EQ(core.State().lastStateByte, 0xC0) << "bits 0 to 2 cleared, bit 6 set";
  EXPECT_EQ(core.State().measure1, 0);

  view.calls.clear();
  core.HandleMessage(Beams(0x01, 0x87));
  EXPECT_EQ(view.calls,
            (std::vector<std::string>{"status", "beams", "measure0=1", "measure1=1", "live"}));
  EXPECT_EQ(core.State().lastStateByte, 0x87);
  EXPECT_FALSE(core.State().silent);
}

// What qx4ctl's watch and request rely on to print the first message even when
// it repeats the last one shown.
TEST_F(DataHandling, RedrawNextTimeShowsTheNextIdenticalMessageOnly) {
  Identify(5, defaultRecord);
  core.HandleMessage(Beams(0x01, 0x80));
  view.calls.clear();
  core.RedrawNextTime();
  core.HandleMessage(Beams(0x01, 0x80));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"status", "beams", "live"}));
  view.calls.clear();
  core.HandleMessage(Beams(0x01, 0x80));
  EXPECT_TRUE(view.calls.empty());
}

// Only a handled message restarts the supervision; dropped ones must let it
// expire so that it can learn the curtain again.
TEST_F(DataHandling, DroppedMessagesLeaveTheSupervisionRunningOut) {
  Identify(5, defaultRecord);
  core.HandleMessage(Beams(0x01, 0x80));
  const LinkMessage dropped[] = {Message('A', Bytes(15, 0)),
                                 Message('B', {'C', 1, 'D', 2, 0, 0x81})};
  for (const LinkMessage& m : dropped) {
    platform.RunFor(std::chrono::milliseconds(400));
    core.HandleMessage(m);
  }
  EXPECT_TRUE(core.State().streaming);
  platform.RunFor(std::chrono::milliseconds(201));
  EXPECT_FALSE(core.State().streaming) << "expired 1000 ms after the last handled message";
  EXPECT_EQ(core.State().lastStateByte, 0xC0);
}

TEST_F(DataHandling, MeasureMessageShowsValuesAndClearsBeamData) {
  Identify(5, defaultRecord);
  core.HandleMessage(Beams(0x01, 0x80));
  view.calls.clear();
  core.HandleMessage(Message('B', {'C', 10, 'D', 20, 0x81}));
  EXPECT_FALSE(core.State().beamDataValid);
  EXPECT_EQ(core.State().measure1, 10);
  EXPECT_EQ(core.State().measure2, 20);
  EXPECT_EQ(view.calls,
            (std::vector<std::string>{"status", "beams", "measure0=10", "measure1=20", "live"}));

  view.calls.clear();
  core.HandleMessage(Message('B', {'C', 10, 'D', 20, 0x81}));
  EXPECT_TRUE(view.calls.empty()) << "identical message";

  core.HandleMessage(Message('B', {'C', 10, 'D', 20, 0x01}));
  ASSERT_FALSE(view.calls.empty()) << "same values, other state byte";
  EXPECT_EQ(view.calls.front(), "status");
  EXPECT_EQ(core.State().dipSwitches & 0x80, 0);
}

// Bit 6 of lastStateByte is the host's mark; every data message clears it, even
// one that changed nothing, so a state byte of the curtain's own with bit 6 set
// counts as changed the next time.
TEST_F(DataHandling, EveryMessageClearsTheMarkBit) {
  Identify(5, defaultRecord);
  const LinkMessage messages[] = {Beams(0x01, 0xC0), Message('B', {'C', 10, 0xC0})};
  for (const LinkMessage& m : messages) {
    core.HandleMessage(m);
    EXPECT_EQ(core.State().lastStateByte, 0xC0) << m.letter;
    DeviceStateAccess::Of(core).lastStateByte = 0xC0;
    view.calls.clear();
    core.HandleMessage(m);  // unchanged
    EXPECT_TRUE(view.calls.empty()) << m.letter;
    EXPECT_EQ(core.State().lastStateByte, 0x80) << m.letter;
  }
}

// Bit 7 of every data message's state byte is the programming-mode switch.
TEST_F(DataHandling, DataMessagesRefreshTheProgrammingModeBit) {
  Identify(5, defaultRecord, 0x85);
  const LinkMessage local[] = {Beams(0x01, 0x00), Message('B', {'C', 10, 0x01})};
  const LinkMessage remote[] = {Beams(0x02, 0x80), Message('B', {'C', 11, 0x81})};
  for (int i = 0; i < 2; ++i) {
    core.HandleMessage(local[i]);
    EXPECT_EQ(core.State().dipSwitches, 0x05) << "message " << i;
    core.HandleMessage(remote[i]);
    EXPECT_EQ(core.State().dipSwitches, 0x85) << "message " << i;
  }
}

TEST_F(DataHandling, ShowMeasuresKeepsStoredValueForMinusOne) {
  core.ShowMeasures(5, 6);
  view.calls.clear();
  core.ShowMeasures(-1, 6);
  EXPECT_EQ(core.State().measure1, 5);
  EXPECT_EQ(view.calls, std::vector<std::string>{"measure0=5"});
}

TEST_F(DataHandling, ReidentificationOnLineSwitchesShortProtocolOn) {
  Identify(5, shortRecord);
  core.HandleMessage(Message('c', {105, 0x80, 0x81, 3, 2, 0, 0, 0, 100}));
  platform.RunFor(std::chrono::milliseconds(21));
  EXPECT_EQ(core.Link().ShortProtocolMode(), 1);
}

TEST_F(DataHandling, ShortProtocolNeedsRemoteModeAndMatchingRecord) {
  struct Case {
    const char* name;
    std::uint8_t dipSwitches;
    ConfigRecord record;
    int segments;
    int mode;
  };
  const Case cases[] = {
      {"Narrow", 0x80, {0x81, 3, 2, 0, 0, 0, 100}, 5, 1},
      {"WideForLongCurtain", 0x80, {0x81, 3, 2, 0, 0, 0, 100}, 12, 3},
      {"LocalMode", 0x00, {0x81, 3, 2, 0, 0, 0, 100}, 5, 0},
      {"FlagClear", 0x80, {0x01, 3, 2, 0, 0, 0, 100}, 5, 0},
      {"BeamArrayMeasure", 0x80, {0x81, 3, 1, 0, 0, 0, 100}, 5, 0},
      {"SecondMeasure", 0x80, {0x81, 3, 2, 4, 0, 0, 100}, 5, 0},
      {"Ascii", 0x80, {0x81, 3, 2, 0, 0, 0x40, 100}, 5, 0},
  };
  for (const Case& c : cases) {
    // Off line first: an identification there switches nothing by itself.
    core.ResetState(true);
    Identify(c.segments, c.record, c.dipSwitches);
    core.StartShortProtocol();
    platform.RunFor(std::chrono::milliseconds(19));
    EXPECT_EQ(core.Link().ShortProtocolMode(), 0) << c.name << ": not before the pause";
    platform.RunFor(std::chrono::milliseconds(2));
    EXPECT_EQ(core.Link().ShortProtocolMode(), c.mode) << c.name;
    core.StopShortProtocol();
    platform.RunFor(std::chrono::milliseconds(21));
  }
}

TEST_F(DataHandling, ShortProtocolByteShowsMeasureAndRealMessagesSwitchItOff) {
  Identify(5, shortRecord);
  core.StartShortProtocol();  // as the connect sequence does
  platform.RunFor(std::chrono::milliseconds(21));
  ASSERT_EQ(core.Link().ShortProtocolMode(), 1);

  Feed({0x2A});
  EXPECT_EQ(core.State().measure1, 42);
  EXPECT_EQ(core.State().measure2, 0);
  EXPECT_EQ(core.Link().ShortProtocolMode(), 1);

  core.HandleMessage(Message('B', {'C', 7, 0x81}));
  EXPECT_EQ(core.Link().ShortProtocolMode(), 0);
  EXPECT_EQ(core.State().measure1, 7);
}

TEST_F(DataHandling, BeamArraySwitchesShortProtocolOff) {
  Identify(5, shortRecord);
  core.StartShortProtocol();
  platform.RunFor(std::chrono::milliseconds(21));
  ASSERT_EQ(core.Link().ShortProtocolMode(), 1);
  core.HandleMessage(Beams(0x01, 0x80));
  EXPECT_EQ(core.Link().ShortProtocolMode(), 0);
  EXPECT_EQ(core.State().beamStates[2], 0x01);
}

// In narrow mode every byte of a real frame is also a value; the ones queued
// behind the frame that switched the mode off must not be shown.
TEST_F(DataHandling, ValuesQueuedBehindTheStoppingFrameAreDropped) {
  Identify(5, shortRecord);
  core.StartShortProtocol();
  platform.RunFor(std::chrono::milliseconds(21));
  ASSERT_EQ(core.Link().ShortProtocolMode(), 1);

  // 'A' with 15 beam bytes (beam 0 dark) and state 0x80, then two values the
  // curtain sent before it switched.
  Feed({0x02, 0x11, 0x41, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x03, 0x2C, 0x07, 0x08});
  EXPECT_EQ(core.Link().ShortProtocolMode(), 0);
  EXPECT_EQ(core.State().beamStates[2], 0x01);
  EXPECT_TRUE(core.State().beamDataValid);
  EXPECT_EQ(core.State().measure1, 1);  // the top dark beam, not a stray byte
  EXPECT_EQ(core.State().lastStateByte, 0x80);
  EXPECT_EQ(core.Link().QueuedCount(), 0);
}

TEST_F(DataHandling, StopCancelsStartStillSettling) {
  Identify(5, shortRecord);
  core.StartShortProtocol();
  core.StopShortProtocol();
  platform.RunFor(std::chrono::milliseconds(50));
  EXPECT_EQ(core.Link().ShortProtocolMode(), 0);
}

TEST_F(DataHandling, DisconnectCancelsStartStillSettling) {
  Identify(5, shortRecord);
  core.StartShortProtocol();
  EXPECT_TRUE(core.Disconnect());
  platform.RunFor(std::chrono::milliseconds(50));
  EXPECT_EQ(core.Link().ShortProtocolMode(), 0);
  EXPECT_EQ(core.State().beamCount, 231);
  EXPECT_EQ(core.State().sessionState, SessionState::OffLine);
}

}  // namespace
}  // namespace qx4

namespace qx4 {
namespace {

// The byte-wise search gives what the rule says: the highest and lowest dark
// beam, k + 1, over every beam of the curtain.
TEST(DarkBeams, MatchRuleOverEveryBeamForBothFamilies) {
  std::minstd_rand random(7);
  for (const CurtainFamily& family : kCurtainFamilies) {
    const int perSegment = family.beamsPerSegment;
    for (int segments = 1; segments <= family.maxSegments; ++segments) {
      for (int round = 0; round < 20; ++round) {
        DeviceState s;
        s.ApplyFamily(family);
        ASSERT_TRUE(s.SetBeamCount(perSegment * segments));
        s.sessionState = SessionState::OnLine;
        s.streaming = s.beamDataValid = true;
        // Sparse arrays, stray bits that belong to no beam included.
        for (auto& b : s.beamStates)
          b = random() % 4 == 0 ? static_cast<std::uint8_t>(random()) : 0;
        int top = 0;
        int bottom = 0;
        for (int k = 0; k < s.beamCount; ++k) {
          if (!s.IsBeamSet(k, s.beamStates)) continue;
          if (bottom == 0) bottom = k + 1;
          top = k + 1;
        }
        ASSERT_TRUE(UpdateDarkBeams(s));
        EXPECT_EQ(s.topDarkBeam, top);
        EXPECT_EQ(s.bottomDarkBeam, bottom);
      }
    }
  }
}

}  // namespace
}  // namespace qx4
