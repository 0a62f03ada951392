// Objects, extents, transitions and measures over scripted beam arrays.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "history/ScanStatistics.h"

namespace qx4 {
namespace {

using std::chrono::milliseconds;
using Dark = std::vector<int>;  // 0-based dark beams of one array

constexpr int kPeriodMs = 10;

ScanStatistics::TimePoint At(int i) {
  return ScanStatistics::TimePoint{} + milliseconds(1000 + kPeriodMs * i);
}

PackedBeams Beams(const Dark& dark) {
  PackedBeams p;
  for (const int k : dark)
    p.words[static_cast<std::size_t>(k / 64)] |= std::uint64_t{1} << (k % 64);
  return p;
}

void Feed(ScanStatistics& s, const std::vector<Dark>& script) {
  for (std::size_t i = 0; i < script.size(); ++i)
    s.AddArray(At(static_cast<int>(i)), Beams(script[i]));
}

// What one object of a script should be: arrays by index, beams 1-based.
struct Expected {
  int firstArray;
  int endArray;  // the first array without it, or its last while it lasts
  int lowest;
  int highest;
  bool presentAtStart;
  bool ongoing;
};

struct ObjectCase {
  std::string name;
  std::vector<Dark> script;
  std::vector<Expected> objects;
};

void PrintTo(const ObjectCase& c, std::ostream* os) {
  *os << c.name;
}

class Objects : public ::testing::TestWithParam<ObjectCase> {};

TEST_P(Objects, BoundariesAndExtents) {
  const ObjectCase& c = GetParam();
  ScanStatistics s(64);
  Feed(s, c.script);
  EXPECT_EQ(s.Arrays(), c.script.size());
  ASSERT_EQ(s.Objects(), c.objects.size());
  ASSERT_EQ(s.ObjectsHeld(), c.objects.size());
  for (std::size_t i = 0; i < c.objects.size(); ++i) {
    const Expected& e = c.objects[i];
    const ScanStatistics::ObjectRecord& o = s.Object(i);
    EXPECT_EQ(o.start, At(e.firstArray)) << "object " << i;
    EXPECT_EQ(o.end, At(e.endArray)) << "object " << i;
    EXPECT_EQ(o.lowestBeam, e.lowest) << "object " << i;
    EXPECT_EQ(o.highestBeam, e.highest) << "object " << i;
    EXPECT_EQ(o.presentAtStart, e.presentAtStart) << "object " << i;
    EXPECT_EQ(o.ongoing, e.ongoing) << "object " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Objects,
    ::testing::Values(
        ObjectCase{"Nothing", {{}, {}, {}}, {}},
        ObjectCase{"OneBetweenClear", {{}, {3}, {3, 4}, {}, {}}, {{1, 3, 4, 5, false, false}}},
        // The extent is over all its arrays, not the last one's.
        ObjectCase{
            "ExtentOverItsArrays", {{}, {10}, {2, 3}, {30}, {}}, {{1, 4, 3, 31, false, false}}},
        ObjectCase{"PresentAtStart", {{7}, {7}, {}}, {{0, 2, 8, 8, true, false}}},
        ObjectCase{"StillPresentAtEnd", {{}, {5}, {7}}, {{1, 2, 6, 8, false, true}}},
        ObjectCase{"AllDark", {{0}, {335}}, {{0, 1, 1, 336, true, true}}},
        ObjectCase{"OneArrayObjects",
                   {{}, {1}, {}, {2}, {}, {}, {335}, {}},
                   {{1, 2, 2, 2, false, false},
                    {3, 4, 3, 3, false, false},
                    {6, 7, 336, 336, false, false}}},
        // Repeats of the same array belong to the same object.
        ObjectCase{"Repeats",
                   {{4}, {4}, {4}, {}, {}, {9}, {9}},
                   {{0, 3, 5, 5, true, false}, {5, 6, 10, 10, false, true}}}),
    [](const ::testing::TestParamInfo<ObjectCase>& p) { return p.param.name; });

// Only the newest objects are held once their room is full; all are counted.
TEST(ScanStatistics, OldestObjectsGiveWay) {
  ScanStatistics s(2);
  Feed(s, {{1}, {}, {2}, {}, {3}, {}, {4}});
  EXPECT_EQ(s.Objects(), 4U);
  ASSERT_EQ(s.ObjectsHeld(), 2U);
  EXPECT_EQ(s.Object(0).lowestBeam, 4);
  EXPECT_EQ(s.Object(1).lowestBeam, 5);
  EXPECT_TRUE(s.Object(1).ongoing);
}

// A light-to-dark change counts; staying dark, going light and the first
// array (nothing before it to compare) do not.
TEST(ScanStatistics, TransitionsPerBeam) {
  ScanStatistics s(16);
  Feed(s, {{5}, {0}, {}, {0, 1}, {0, 1}, {1}, {}, {1, 200}, {64, 63}});
  EXPECT_EQ(s.Transitions(0), 2U);
  EXPECT_EQ(s.Transitions(1), 2U);
  EXPECT_EQ(s.Transitions(5), 0U);
  EXPECT_EQ(s.Transitions(200), 1U);
  EXPECT_EQ(s.Transitions(63), 1U);
  EXPECT_EQ(s.Transitions(64), 1U);
  EXPECT_EQ(s.Transitions(2), 0U);
}

TEST(ScanStatistics, MeasureMinimumMaximumMean) {
  ScanStatistics s(4);
  s.AddMeasures(At(0), 10, 0, 1);  // one value: measure 2 untouched
  s.AddMeasures(At(1), 4, 40, 2);
  s.AddMeasures(At(2), 7, 20, 2);
  const auto& m1 = s.Measure(0);
  const auto& m2 = s.Measure(1);
  EXPECT_EQ(m1.count, 3U);
  EXPECT_EQ(m1.minimum, 4);
  EXPECT_EQ(m1.maximum, 10);
  EXPECT_DOUBLE_EQ(m1.Mean(), 7.0);
  EXPECT_EQ(m2.count, 2U);
  EXPECT_EQ(m2.minimum, 20);
  EXPECT_EQ(m2.maximum, 40);
  EXPECT_DOUBLE_EQ(m2.Mean(), 30.0);
  EXPECT_EQ(s.Since(), At(0));
}

// After a reset an object in progress counts as present at the start, and the
// first array after it is compared with nothing.
TEST(ScanStatistics, ResetStartsAfresh) {
  ScanStatistics s(8);
  Feed(s, {{}, {3}, {}});
  s.AddMeasures(At(3), 9, 9, 2);
  s.Reset();
  EXPECT_TRUE(s.Empty());
  s.AddArray(At(10), Beams({3}));
  EXPECT_EQ(s.Arrays(), 1U);
  ASSERT_EQ(s.Objects(), 1U);
  EXPECT_TRUE(s.Object(0).presentAtStart);
  EXPECT_EQ(s.Transitions(3), 0U);
  EXPECT_EQ(s.Measure(0).count, 0U);
  EXPECT_EQ(s.Since(), At(10));
}

}  // namespace
}  // namespace qx4
