// The letters of the command frames in a byte log, wake-up bytes left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx4::test {

inline std::string FrameLetters(const std::vector<std::uint8_t>& bytes, std::size_t from) {
  std::string letters;
  for (std::size_t i = from; i + 2 < bytes.size();) {
    if (bytes[i] != 0x02) {
      ++i;
      continue;
    }
    letters.push_back(static_cast<char>(bytes[i + 2]));
    i += std::size_t{bytes[i + 1]} + 4;
  }
  return letters;
}

}  // namespace qx4::test
