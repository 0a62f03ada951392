// The rings of the history: order, wrapping, time search and their fixed size.
#include <gtest/gtest.h>

#include <chrono>

#include "history/DataImage.h"
#include "history/ScanHistory.h"

namespace qx4 {
namespace {

using std::chrono::milliseconds;

// Arrays sit 10 ms apart, counted from the clock's epoch, so a larger index is always a later time
// and At(5) + 1 ms falls between two arrays.
ScanHistory::TimePoint At(int i) {
  return ScanHistory::TimePoint{} + milliseconds(10 * i);
}

// Beam k is bit k % 64 of word k / 64: k = 20 sets bit 20 of word 0, k = 335 sets bit 15 of word
// 5.
PackedBeams OneDark(int k) {
  PackedBeams p;
  p.words[static_cast<std::size_t>(k / 64)] = std::uint64_t{1} << (k % 64);
  return p;
}

TEST(ScanHistory, WrapsKeepingTheNewestInOrderInTheSameRoom) {
  ScanHistory h(4);
  h.Clear(21);
  const std::size_t bytes = h.RingBytes();
  // Ten entries into rings of four leave 6 to 9, so index 0, the oldest held, is entry 6. Each
  // entry carries its own number as beam and as value, which shows a slot out of order.
  for (int i = 0; i < 10; ++i) {
    h.AddArray(At(i), OneDark(i));
    h.AddMeasures(At(i), static_cast<std::uint16_t>(i), 0, 1);
  }
  EXPECT_EQ(h.RingBytes(), bytes);
  ASSERT_EQ(h.ArrayCount(), 4U);
  ASSERT_EQ(h.MeasureCount(), 4U);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(h.Array(i).at, At(6 + static_cast<int>(i)));
    EXPECT_EQ(h.Array(i).beams.LowestDark(), 6 + static_cast<int>(i));
    EXPECT_EQ(h.Measure(i).value1, 6 + i);
  }
  h.Clear(21);
  EXPECT_EQ(h.ArrayCount(), 0U);
  EXPECT_EQ(h.RingBytes(), bytes);
}

// Ten minutes at the serial rate of the longest model, in a stated bound.
TEST(ScanHistory, DefaultRoomHoldsTenMinutesAtTheSerialRate) {
  constexpr std::size_t kSerialRateTenMinutes = 64000;
  constexpr std::size_t kBoundBytes = 5U << 20;
  ScanHistory h;
  h.Clear(336);
  EXPECT_GE(h.Capacity(), kSerialRateTenMinutes);
  EXPECT_LE(h.RingBytes(), kBoundBytes);
  // The hundred extra arrays make the ring wrap; i % 336 keeps each dark beam inside the curtain.
  for (std::size_t i = 0; i < h.Capacity() + 100; ++i)
    h.AddArray(At(static_cast<int>(i)), OneDark(static_cast<int>(i % 336)));
  EXPECT_EQ(h.ArrayCount(), h.Capacity());
  EXPECT_LE(h.RingBytes(), kBoundBytes);
}

TEST(ScanHistory, FirstFromFindsTheFirstAtOrAfter) {
  ScanHistory h(8);
  h.Clear(21);
  for (int i = 0; i < 11; ++i) h.AddArray(At(i), {});  // holds 3..10
  EXPECT_EQ(h.FirstArrayFrom(At(0)), 0U);
  // Entries 0 to 2 are gone, so At(5) is index 5 - 3 = 2. A time past the newest gives the count,
  // 8, and an empty ring gives 0.
  EXPECT_EQ(h.FirstArrayFrom(At(5)), 2U);
  EXPECT_EQ(h.FirstArrayFrom(At(5) + milliseconds(1)), 3U);
  EXPECT_EQ(h.FirstArrayFrom(At(11)), 8U);
  EXPECT_EQ(h.FirstMeasureFrom(At(0)), 0U);
}

// Beam 1 is the bottom row, the oldest array the left column, dark is black.
TEST(DataImage, BeamOneAtTheBottomOldestOnTheLeft) {
  ScanHistory h(8);
  h.Clear(21);
  h.AddArray(At(0), OneDark(0));
  h.AddArray(At(1), OneDark(20));
  h.AddArray(At(2), {});
  const BilevelImage image = DataImage(h, 1, 2);
  ASSERT_EQ(image.width, 2);
  ASSERT_EQ(image.height, 21);
  // Column 0 is array 1, whose beam index 20 is the topmost, row 20 - 20 = 0; column 1 is array 2,
  // with no dark beam and so white throughout.
  for (int y = 0; y < 21; ++y) {
    EXPECT_EQ(image.IsWhite(0, y), y != 0) << "row " << y;
    EXPECT_TRUE(image.IsWhite(1, y)) << "row " << y;
  }
  const BilevelImage first = DataImage(h, 0, 1);
  EXPECT_FALSE(first.IsWhite(0, 20));
  EXPECT_TRUE(first.IsWhite(0, 0));
}

}  // namespace
}  // namespace qx4
