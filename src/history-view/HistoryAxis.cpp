/*
 * Turns a column's distance from the right edge into a range of entries, dividing when zoomed in
 * and multiplying when zoomed out.
 */
#include "history-view/HistoryAxis.h"

#include <algorithm>

namespace qx4 {

bool HistoryAxis::EntriesAt(int x, std::uint64_t& first, std::uint64_t& last) const {
  if (x < 0 || x >= width) return false;
  // Columns from the right edge: 0 for the rightmost.
  const auto fromRight = static_cast<std::int64_t>(width - 1 - x);
  // Signed, because columns left of the first entry go below zero before the cut to oldest.
  const auto e = static_cast<std::int64_t>(end);
  std::int64_t a = 0;
  std::int64_t b = 0;
  if (level >= 0) {
    // At level 2 with end 10, the four rightmost columns give [9, 10), the next four [8, 9).
    b = e - fromRight / (std::int64_t{1} << level);
    a = b - 1;
  } else {
    const std::int64_t per = std::int64_t{1} << -level;
    b = e - fromRight * per;
    a = b - per;
  }
  a = std::max(a, static_cast<std::int64_t>(oldest));
  if (b <= a) return false;
  first = static_cast<std::uint64_t>(a);
  last = static_cast<std::uint64_t>(b);
  return true;
}

}  // namespace qx4
