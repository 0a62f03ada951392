// Which entries each column of the window shows, zoomed in and out.
#include <gtest/gtest.h>

#include "history-view/HistoryAxis.h"

namespace qx4 {
namespace {

struct AxisCase {
  int level;
  int x;
  bool any;
  std::uint64_t first, last;
};

// 10 columns; entries 6..24 held, 25 the end.
TEST(HistoryAxis, ColumnsFromTheRightEdge) {
  const AxisCase cases[] = {
      {0, 9, true, 24, 25},  {0, 0, true, 15, 16},  {0, 10, false, 0, 0},
      {1, 9, true, 24, 25},  {1, 8, true, 24, 25},  {1, 7, true, 23, 24},
      {-2, 9, true, 21, 25}, {-2, 8, true, 17, 21}, {-2, 5, true, 6, 9},  // cut at the oldest
      {-2, 4, false, 0, 0},  {0, -1, false, 0, 0},
  };
  for (const AxisCase& c : cases) {
    HistoryAxis axis;
    axis.oldest = 6;
    axis.end = 25;
    axis.width = 10;
    axis.level = c.level;
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    ASSERT_EQ(axis.EntriesAt(c.x, first, last), c.any) << "level " << c.level << " x " << c.x;
    if (!c.any) continue;
    EXPECT_EQ(first, c.first) << "level " << c.level << " x " << c.x;
    EXPECT_EQ(last, c.last) << "level " << c.level << " x " << c.x;
  }
}

}  // namespace
}  // namespace qx4
