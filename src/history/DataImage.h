// The data image of a stretch of the history: one pixel row per beam, beam 1
// the bottom row, one pixel column per array, oldest on the left; black where
// a beam was dark, white where it was light.
#pragma once

#include <cstddef>

#include "history/BilevelImage.h"
#include "history/ScanHistory.h"

namespace qx4 {

// Arrays `first` to `first + count - 1` of the history.
BilevelImage DataImage(const ScanHistory& history, std::size_t first, std::size_t count);

}  // namespace qx4
