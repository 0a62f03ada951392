// A black-and-white picture, one bit per pixel, rows from the top, each row
// starting on a byte and its leftmost pixel in the byte's highest bit (1 = white).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx4 {

struct BilevelImage {
  BilevelImage(int w, int h)
      : width(w),
        height(h),
        rowBytes((w + 7) / 8),
        bits(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(h)) {}

  bool IsWhite(int x, int y) const { return ((bits[Index(x, y)] >> (7 - x % 8)) & 1) != 0; }
  void SetWhite(int x, int y) { bits[Index(x, y)] |= static_cast<std::uint8_t>(0x80U >> (x % 8)); }

  int width;
  int height;
  int rowBytes;
  std::vector<std::uint8_t> bits;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(rowBytes) +
           static_cast<std::size_t>(x / 8);
  }
};

}  // namespace qx4
