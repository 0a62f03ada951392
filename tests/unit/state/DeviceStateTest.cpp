/*
 * Checks the curtain model's beam counts, bit layout, reset and baud rates, and the search for
 * dark beams that works on the same state. Each test builds its own DeviceState, so nothing
 * carries over between them. Where a test needs another family it applies that before the beam
 * count, because the family decides which counts are accepted. An attached observer counts the
 * notifications, which shows that a refused change stays silent and an accepted one is reported
 * once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "device/DarkBeams.h"
#include "device/DeviceState.h"

namespace qx4 {
namespace {

struct CountingObserver : ModelObserver {
  int beamCountChanges = 0;
  int resets = 0;
  void OnBeamCountChanged() override { ++beamCountChanges; }
  void OnStateReset() override { ++resets; }
};

void MakeFamily(DeviceState& s, int perSegment) {
  s.ApplyFamily(FamilyWithBeamsPerSegment(perSegment));
}

TEST(DeviceState, SetBeamCountRefusesWhatTheFamilyCannotHaveAndChangesNothing) {
  DeviceState s;
  CountingObserver o;
  s.AttachObserver(&o);
  // The default family has 21 beams a segment and at most 16 segments. 20 and 22 are no multiples
  // of 21, 357 would be 17 segments, and -21 is a multiple but negative.
  for (int n : {0, 20, 357, -21, 22}) {
    EXPECT_FALSE(s.SetBeamCount(n)) << n;
  }
  EXPECT_EQ(s.beamCount, 231);
  EXPECT_EQ(s.spanBeams, 231);
  EXPECT_EQ(o.beamCountChanges, 0);
}

TEST(DeviceState, SpanFollowsShortAndLongModels) {
  struct Case {
    int perSegment, count, span, teachInBytes, beamBytes;
  };
  // Up to 11 segments the span is that of 11 segments, 231 or 66 beams; above that it is the
  // family's longest, 336 or 102. The mask covers the span and the beam data only the real count,
  // at three bytes a segment for 21 beams and one byte for 6. So 105 beams, five segments, need 33
  // mask bytes but 15 beam bytes.
  const Case cases[] = {
      {21, 336, 336, 48, 48}, {21, 231, 231, 33, 33}, {21, 105, 231, 33, 15}, {21, 21, 231, 33, 3},
      {6, 102, 102, 17, 17},  {6, 66, 66, 11, 11},    {6, 6, 66, 11, 1},
  };
  for (const Case& c : cases) {
    DeviceState s;
    CountingObserver o;
    s.AttachObserver(&o);
    MakeFamily(s, c.perSegment);
    ASSERT_TRUE(s.SetBeamCount(c.count));
    EXPECT_EQ(s.spanBeams, c.span) << c.count;
    EXPECT_EQ(s.TeachInBytes(), c.teachInBytes) << c.count;
    EXPECT_EQ(s.BeamBytes(), c.beamBytes) << c.count;
    // One notification for family and count together, even for 231, which is the count the state
    // starts with.
    EXPECT_EQ(o.beamCountChanges, 1);
  }
}

TEST(DeviceState, LongSpanStaysWhenALongModelShrinksWithinItsSpan) {
  DeviceState s;
  ASSERT_TRUE(s.SetBeamCount(336));
  ASSERT_TRUE(s.SetBeamCount(252));  // still long: span keeps 336
  EXPECT_EQ(s.spanBeams, 336);
  ASSERT_TRUE(s.SetBeamCount(231));  // short again
  EXPECT_EQ(s.spanBeams, 231);
}

TEST(DeviceState, BeamBitLayoutOfBothFamilies) {
  struct Case {
    int perSegment, beam, byte, bit;
  };
  // With 21 beams a segment takes three bytes, its lowest beams in the last of them: beam 335 is
  // number 20 of segment 15, hence byte 15 * 3 + 0 and bit 4. With 6 beams a segment is one byte,
  // so beam 101 is bit 5 of byte 16.
  const Case cases[] = {
      {21, 0, 2, 0},  {21, 7, 2, 7},  {21, 8, 1, 0},  {21, 15, 1, 7},
      {21, 16, 0, 0}, {21, 20, 0, 4}, {21, 21, 5, 0}, {21, 335, 45, 4},
      {6, 0, 0, 0},   {6, 5, 0, 5},   {6, 6, 1, 0},   {6, 101, 16, 5},
  };
  for (const Case& c : cases) {
    DeviceState s;
    MakeFamily(s, c.perSegment);
    BeamArray a{};
    a[static_cast<std::size_t>(c.byte)] = static_cast<std::uint8_t>(1u << c.bit);
    // 17 segments is the longest curtain of the 6-beam family. For 21 beams the loop runs beyond
    // beam 335, where reading must give false.
    for (int k = 0; k < c.perSegment * 17; ++k) {
      EXPECT_EQ(s.IsBeamSet(k, a), k == c.beam) << "family " << c.perSegment << " beam " << k;
    }
    // The byte set by hand and the one from SetBeam must agree, so that reading and writing share
    // one layout. The toggle then has to leave the array all zero.
    BeamArray b{};
    s.SetBeam(c.beam, b, true);
    EXPECT_EQ(a, b);
    s.ToggleBeam(c.beam, b);
    EXPECT_EQ(b, BeamArray{});
  }
}

TEST(DeviceState, BeamsOutsideTheArrayAreNeverTouched) {
  DeviceState s;
  BeamArray a{};
  s.SetBeam(-1, a, true);
  s.SetBeam(16 * 21 + 21, a, true);  // would be byte 50
  EXPECT_EQ(a, BeamArray{});
  EXPECT_FALSE(s.IsBeamSet(1000, a));
}

TEST(DeviceState, ResetKeepsOrRestoresTheModel) {
  DeviceState s;
  CountingObserver o;
  s.AttachObserver(&o);
  MakeFamily(s, 6);
  ASSERT_TRUE(s.SetBeamCount(102));
  s.configRecord[3] = 9;
  s.sessionState = SessionState::Configuring;
  s.recordedBaudIndex = 3;
  // Everything the last connection left behind.
  s.beamStates.fill(0xFF);
  s.teachInMask.fill(0xFF);
  s.topDarkBeam = s.bottomDarkBeam = s.measure1 = s.measure2 = 5;
  s.curtainText = "QX4";
  s.dipSwitches = 0x80;
  s.lastStateByte = 0x81;
  s.wakeCount = s.sendCount = 4;
  s.wakeUp = s.wakeDone = s.replyReceived = s.streaming = s.beamDataValid = true;
  // False keeps family and beam count; the rest checked below returns to the values of a new
  // state.
  s.ResetState(false);
  const DeviceState fresh;
  EXPECT_EQ(s.beamStates, fresh.beamStates);
  EXPECT_EQ(s.teachInMask, fresh.teachInMask);
  EXPECT_EQ(std::vector<int>({s.topDarkBeam, s.bottomDarkBeam, s.measure1, s.measure2}),
            std::vector<int>(4, 0));
  EXPECT_EQ(s.curtainText, "");
  EXPECT_EQ(s.dipSwitches, 0);
  EXPECT_EQ(s.lastStateByte, 0);
  EXPECT_EQ(s.wakeCount + s.sendCount, 0);
  EXPECT_FALSE(s.wakeUp || s.wakeDone || s.replyReceived || s.streaming || s.beamDataValid);
  EXPECT_EQ(s.beamCount, 102);
  EXPECT_EQ(s.beamsPerSegment, 6);
  EXPECT_EQ(s.configRecord, ConfigRecord{});
  EXPECT_EQ(s.sessionState, SessionState::OffLine);
  EXPECT_EQ(s.hostAddress, "127.0.0.1");
  EXPECT_EQ(s.hostPort, "23");
  EXPECT_EQ(s.recordedBaudIndex, 0);
  // True also brings back the default model, 11 segments of 21 beams.
  s.ResetState(true);
  EXPECT_EQ(s.beamsPerSegment, 21);
  EXPECT_EQ(s.maxSegments, 16);
  EXPECT_EQ(s.beamCount, 231);
  EXPECT_EQ(s.spanBeams, 231);
  EXPECT_EQ(o.resets, 2);
}

TEST(DeviceState, BaudRateIndexOutsideTheTableIsClamped) {
  DeviceState s;
  // Indexes above 3 use the last rate and negative ones the first.
  const std::pair<int, int> cases[] = {{0, 9600},  {1, 19200},   {2, 38400}, {3, 57600},
                                       {4, 57600}, {255, 57600}, {-1, 9600}};
  for (auto [index, rate] : cases) {
    s.recordedBaudIndex = index;
    EXPECT_EQ(s.CurrentBaudRate(), rate) << index;
  }
}

TEST(DarkBeams, FoundOnlyWhileOnLineWithLiveBeams) {
  DeviceState s;
  // SetBeam counts from 0 and the results from 1, so beams 4 and 99 are reported as 5 and 100.
  // That leaves 0 free to mean that no beam is dark.
  s.SetBeam(4, s.beamStates, true);
  s.SetBeam(99, s.beamStates, true);
  // A marker value: if it is still there, the refused update wrote nothing.
  s.topDarkBeam = s.bottomDarkBeam = 77;
  EXPECT_FALSE(UpdateDarkBeams(s));  // off line
  EXPECT_EQ(s.topDarkBeam, 77);
  s.sessionState = SessionState::OnLine;
  s.streaming = true;
  EXPECT_FALSE(UpdateDarkBeams(s));  // measures only
  s.beamDataValid = true;
  EXPECT_TRUE(UpdateDarkBeams(s));
  EXPECT_EQ(s.topDarkBeam, 100);
  EXPECT_EQ(s.bottomDarkBeam, 5);
  s.beamStates.fill(0);
  // True says that the search ran, not that it found a dark beam.
  EXPECT_TRUE(UpdateDarkBeams(s));
  EXPECT_EQ(s.topDarkBeam, 0);
  EXPECT_EQ(s.bottomDarkBeam, 0);
}

}  // namespace
}  // namespace qx4
