// Which entries of the history each pixel column of the scan history window
// shows: the newest on the right; zoomed in, an entry takes several columns,
// zoomed out, a column holds several entries. Entries are counted from the
// last clearing of the history, so that a paused axis stays put as the ring
// moves on. Pure arithmetic, shared by the picture and the trend lines.
#pragma once

#include <cstdint>

namespace qx4 {

struct HistoryAxis {
  // Zoom levels: level L >= 0 gives 2^L columns per entry, L < 0 2^-L entries per column.
  static constexpr int kMostZoomIn = 4;
  static constexpr int kMostZoomOut = -6;

  // Entries [first, last) of column x, cut to the entries held; false when none.
  bool EntriesAt(int x, std::uint64_t& first, std::uint64_t& last) const;

  std::uint64_t oldest = 0;  // the oldest entry held
  std::uint64_t end = 0;     // one past the entry at the right edge
  int width = 0;             // columns
  int level = 0;
};

}  // namespace qx4
