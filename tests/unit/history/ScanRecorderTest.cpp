// The device object hands every data message to the recorder, repeats included.
#include <gtest/gtest.h>

#include <sstream>

#include "Frames.h"
#include "device/CVirtualQX4.h"
#include "history/ScanRecorder.h"
#include "history/StatisticsReport.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4 {
namespace {

using test::Bytes;
using test::Message;

class ScanRecorderTest : public ::testing::Test {
 protected:
  ScanRecorderTest() {
    core.AttachLiveDataListener(&recorder);
    Identify(5);
  }
  ~ScanRecorderTest() override { core.AttachLiveDataListener(nullptr); }

  // A 21-beam curtain of `segments`, remote mode, default record.
  void Identify(int segments) {
    core.HandleMessage(
        Message('c', {static_cast<std::uint8_t>(21 * segments), 0x80, 1, 3, 1, 0, 0, 0, 100}));
    ASSERT_EQ(core.State().sessionState, SessionState::OnLine);
  }

  // 105 beams: 15 data bytes (beams 0..7 in the third) and the state byte.
  static LinkMessage Beams(std::uint8_t low) {
    Bytes payload(15, 0);
    payload[2] = low;
    payload.push_back(0x80);
    return Message('A', payload);
  }

  VirtualTimePlatform platform;
  CVirtualQX4 core{platform};
  ScanRecorder recorder{64};
};

TEST_F(ScanRecorderTest, RepeatsAreRecordedWithTheirArrivalTimes) {
  core.HandleMessage(Beams(0x01));
  platform.RunFor(std::chrono::milliseconds(10));
  core.HandleMessage(Beams(0x01));  // the view would skip it
  platform.RunFor(std::chrono::milliseconds(10));
  core.HandleMessage(Beams(0x00));
  core.HandleMessage(Message('B', {0x41, 12, 0x42, 30, 0x81}));
  core.HandleMessage(Message('B', {0x41, 12, 0x42, 30, 0x81}));
  core.HandleMessage(Message('A', {0x00}));  // wrong length: dropped before anyone hears it

  const ScanHistory& h = recorder.History();
  ASSERT_EQ(h.ArrayCount(), 3U);
  EXPECT_EQ(h.BeamCount(), 105);
  EXPECT_EQ(h.Array(1).at - h.Array(0).at, std::chrono::milliseconds(10));
  EXPECT_TRUE(h.Array(1).beams.IsDark(0));
  EXPECT_EQ(h.MeasureCount(), 2U);
  EXPECT_EQ(h.Measure(1).value2, 30);
  EXPECT_EQ(h.Measure(1).count, 2);

  std::ostringstream text;
  PrintStatistics(text, recorder.Statistics());
  EXPECT_EQ(text.str(),
            "arrays 3\nobjects 1\nobject 1: start 0.000 s, duration 0.020 s, beams 1-1\n");
  // The arrays' measures are their highest and lowest dark beams, as the view shows them.
  const ScanStatistics::MeasureStats& m2 = recorder.Statistics().Measure(1);
  EXPECT_EQ(m2.count, 5U);
  EXPECT_EQ(m2.minimum, 0);
  EXPECT_EQ(m2.maximum, 30);
  EXPECT_EQ(recorder.Origin(), h.Array(0).at);
  EXPECT_EQ(h.ArraysAdded(), 3U);
}

TEST_F(ScanRecorderTest, ResetKeepsTheHistoryAConnectClearsBoth) {
  core.HandleMessage(Beams(0x02));
  recorder.ResetStatistics();
  EXPECT_EQ(recorder.Statistics().Arrays(), 0U);
  EXPECT_EQ(recorder.History().ArrayCount(), 1U);

  core.HandleMessage(Beams(0x02));
  EXPECT_FALSE(core.Connect("127.0.0.1", 1));  // nobody listens there
  EXPECT_EQ(recorder.History().ArrayCount(), 0U);
  EXPECT_EQ(recorder.Statistics().Arrays(), 0U);
}

// Another curtain's arrays do not fit the rows of the last one.
TEST_F(ScanRecorderTest, NewBeamCountStartsAfresh) {
  core.HandleMessage(Beams(0x02));
  Identify(1);
  core.HandleMessage(Message('A', {0, 0, 0x04, 0x80}));
  EXPECT_EQ(recorder.History().BeamCount(), 21);
  ASSERT_EQ(recorder.History().ArrayCount(), 1U);
  EXPECT_TRUE(recorder.History().Array(0).beams.IsDark(2));
  EXPECT_EQ(recorder.Statistics().Arrays(), 1U);
}

TEST(StatisticsReport, CsvHasOneLinePerObject) {
  ScanStatistics s(8);
  PackedBeams dark;
  dark.words[0] = 0b110;
  const auto t0 = ScanStatistics::TimePoint{} + std::chrono::seconds(5);
  s.AddArray(t0, {});
  s.AddArray(t0 + std::chrono::milliseconds(250), dark);
  s.AddArray(t0 + std::chrono::milliseconds(500), {});
  s.AddArray(t0 + std::chrono::milliseconds(1000), dark);
  std::ostringstream csv;
  WriteObjectCsv(csv, s, t0);
  EXPECT_EQ(csv.str(),
            "object,start_s,duration_s,lowest_beam,highest_beam,present_at_start,ongoing\n"
            "1,0.250,0.250,2,3,0,0\n"
            "2,1.000,0.000,2,3,0,1\n");
}

}  // namespace
}  // namespace qx4
