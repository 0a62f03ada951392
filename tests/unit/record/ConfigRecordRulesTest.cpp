#include <gtest/gtest.h>

#include "record/ConfigRecordRules.h"

namespace qx4 {
namespace {

// Builds a device from beams per segment and segments, for example 21 x 11 = 231 beams. The helper
// returns a value, so it can use EXPECT but not ASSERT: a refused beam count is reported, yet the
// test goes on.
DeviceState Curtain(int beamsPerSegment, int segments, const ConfigRecord& record) {
  DeviceState state;
  state.ApplyFamily(FamilyWithBeamsPerSegment(beamsPerSegment));
  EXPECT_TRUE(state.SetBeamCount(beamsPerSegment * segments));
  state.configRecord = record;
  return state;
}

TEST(ScanCycleTime, WorkedExamples) {
  ConfigRecord defaults{};
  SetDefaultConfiguration(defaults);
  struct Case {
    int beamsPerSegment;
    int segments;
    ConfigRecord record;
    int expected;
  };
  const Case cases[] = {
      {21, 11, defaults, 27},
      {21, 11, {0, 3, 1, 0, 0, 0, 100}, 20},  // nothing transmitted: the base alone
      {21, 5, defaults, 12},
      {21, 5, {1, 3, 2, 3, 0, 0, 100}, 10},
      {21, 16, {1, 3, 1, 0, 0, 0x40, 100}, 47},  // ASCII beam array
      {6, 17, {1, 0, 1, 0, 0, 0, 100}, 34},      // 9600 baud
      {21, 5, {1, 3, 2, 3, 0, 0x40, 100}, 11},   // ASCII measures: 7 + 4 characters
      {21, 5, {1, 0, 2, 3, 0, 0x40, 100}, 20},   // the same at 9600 baud, a ms per character
      {21, 5, {1, 0, 2, 3, 0, 0, 100}, 16},      // binary measures at 9600 baud: 5 + 2
      {21, 5, {1, 3, 0, 0, 0, 0, 100}, 9},       // no measure selected
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScanCycleTime(Curtain(c.beamsPerSegment, c.segments, c.record)), c.expected)
        << c.beamsPerSegment << " x " << c.segments;
  }
}

TEST(ScanCycleTime, BaudIndexOutsideTheTableIsClamped) {
  // 9600 baud for index 0 and below, 57600 for index 3 and above.
  const ConfigRecord slow{1, 0, 1, 0, 0, 0, 100};
  const ConfigRecord fast{1, 3, 1, 0, 0, 0, 100};
  ConfigRecord unknown = fast;
  unknown[1] = 0xFF;
  EXPECT_EQ(ScanCycleTime(Curtain(6, 17, unknown)), ScanCycleTime(Curtain(6, 17, fast)));
  // Shows that the baud rate matters at this curtain size; otherwise the equality above would hold
  // without any clamping.
  EXPECT_NE(ScanCycleTime(Curtain(6, 17, slow)), ScanCycleTime(Curtain(6, 17, fast)));
}

TEST(ConfigRecordRules, DefaultRecordReplacesEveryByteWithOneThePageShows) {
  ConfigRecord record{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  SetDefaultConfiguration(record);
  // What the pages show of it: software-enabled, 57600 baud, the beam array
  // sent cyclically in binary, normal detection, a 100 ms delay.
  const RemoteProgFields shown = RemoteProgFields::FromRecord(record);
  EXPECT_EQ(shown.software, 1);
  EXPECT_EQ(shown.hardware, 0);
  EXPECT_EQ(BaudRateForIndex(shown.baudIndex), 57600);
  EXPECT_EQ(kMeasureTexts[static_cast<std::size_t>(shown.measure1)], "Beams Status Array");
  EXPECT_EQ(shown.measure2, kMeasureNone);
  EXPECT_EQ(shown.sendingMode, 0);
  EXPECT_EQ(shown.transmission, 0);
  EXPECT_EQ(shown.detection, 0);
  EXPECT_EQ(shown.delay, 100);
  ConfigRecord back{};
  EXPECT_TRUE(shown.ToRecord(back));
  EXPECT_EQ(back, record);
  EXPECT_EQ(FirstInvalidRecordByte(record), -1) << "every byte is one a field can give";
}

// The last argument gives the direction: false fills the page from the record, true rebuilds the
// record from the page. Going in, the old teach-in texts are cleared. Coming back, byte 0 turns
// from 0x1D into 0x01, while 0xB4 in byte 5 survives.
TEST(ConfigRecordRules, ExchangeBothDirections) {
  ConfigRecord record{0x1D, 1, 4, 0, 2, 0xB4, 201};
  RemoteProgFields page;
  TeachInPageFields teachIn{"12", "40"};
  EXPECT_TRUE(ExchangeConfiguration(page, teachIn, record, false));
  EXPECT_EQ(page.sendingMode, 3);
  EXPECT_EQ(page.teachInMode, 1);
  EXPECT_EQ(page.delay, 201);
  EXPECT_TRUE(teachIn.fromBeam.empty());
  EXPECT_TRUE(teachIn.toBeam.empty());
  // The curtain's delay of 201 fails the page's validation on the way back,
  // while the rest of the record is rebuilt.
  EXPECT_FALSE(ExchangeConfiguration(page, teachIn, record, true));
  EXPECT_EQ(record, (ConfigRecord{0x01, 1, 4, 0, 2, 0xB4, 201}));
  // 200 is the longest delay the page accepts, as the refused 201 shows.
  page.delay = 200;
  EXPECT_TRUE(ExchangeConfiguration(page, teachIn, record, true));
  EXPECT_EQ(record[6], 200);
}

TEST(ConfigRecordRules, SelectionTexts) {
  // Every entry of the lists is found by its text, so no two entries share one.
  for (std::size_t i = 0; i < kMeasureTexts.size(); ++i)
    EXPECT_EQ(MeasureIndexOf(kMeasureTexts[i]), static_cast<int>(i)) << kMeasureTexts[i];
  EXPECT_EQ(MeasureIndexOf("Top Beam Dark"), 2);
  EXPECT_EQ(MeasureIndexOf("Transitions Light"), 13);
  EXPECT_EQ(MeasureIndexOf(""), kMeasureNone);
  EXPECT_EQ(MeasureIndexOf("Top beam dark"), std::nullopt);
  EXPECT_EQ(BaudIndexOf(57600), 3);
  EXPECT_EQ(BaudIndexOf(9600), 0);
  EXPECT_EQ(BaudIndexOf(115200), std::nullopt);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(BaudIndexOf(BaudRateForIndex(i)), i);
}

// What no field of the page can give, byte by byte; the curtain's own bits of
// byte 5 are never refused.
TEST(ConfigRecordRules, FirstInvalidRecordByte) {
  // Each record is paired with the index of its first bad byte, or -1. The second one takes the
  // bytes to their accepted upper values, such as 13 for a measure and 200 for the delay. The last
  // has bad bytes at 0, 1, 4 and 6, and only 0 is reported.
  const std::pair<ConfigRecord, int> cases[] = {
      {{1, 3, 1, 0, 0, 0, 100}, -1},   {{0xE3, 3, 13, 13, 3, 0xFF, 200}, -1},
      {{0x04, 3, 1, 0, 0, 0, 100}, 0}, {{0x10, 3, 1, 0, 0, 0, 100}, 0},
      {{1, 4, 1, 0, 0, 0, 100}, 1},    {{1, 9, 1, 0, 0, 0, 100}, 1},
      {{1, 3, 14, 0, 0, 0, 100}, 2},   {{1, 3, 1, 14, 0, 0, 100}, 3},
      {{1, 3, 1, 0, 4, 0, 100}, 4},    {{1, 3, 1, 0, 7, 0, 100}, 4},
      {{1, 3, 1, 0, 0, 0, 201}, 6},    {{1, 3, 1, 0, 0, 0, 250}, 6},
      {{0x1C, 9, 1, 0, 7, 0, 250}, 0},
  };
  for (const auto& [record, invalid] : cases) {
    // The bytes are converted to int for the message, since a stream would print them as
    // characters.
    EXPECT_EQ(FirstInvalidRecordByte(record), invalid)
        << int{record[0]} << ' ' << int{record[1]} << ' ' << int{record[4]} << ' '
        << int{record[6]};
  }
}

}  // namespace
}  // namespace qx4
