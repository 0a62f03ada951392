/*
 * Sets only the light pixels, since a new BilevelImage starts all black; first and count are not
 * checked here against the arrays held.
 */
#include "history/DataImage.h"

namespace qx4 {

BilevelImage DataImage(const ScanHistory& history, std::size_t first, std::size_t count) {
  const int beams = history.BeamCount();
  BilevelImage image(static_cast<int>(count), beams);
  for (std::size_t i = 0; i < count; ++i) {
    const PackedBeams& column = history.Array(first + i).beams;
    const int x = static_cast<int>(i);
    for (int k = 0; k < beams; ++k) {
      if (!column.IsDark(k)) image.SetWhite(x, beams - 1 - k);
    }
  }
  return image;
}

}  // namespace qx4
