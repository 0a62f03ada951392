// Lossless PNG files of black-and-white pictures: greyscale at one bit per
// pixel, the image data in stored (uncompressed) deflate blocks, so that no
// compression library is needed.
#pragma once

#include <cstdint>
#include <vector>

#include "history/BilevelImage.h"

namespace qx4 {

// The whole file; empty when the picture has no pixel.
std::vector<std::uint8_t> EncodePng(const BilevelImage& image);

}  // namespace qx4
