// Binary frames as they stand on the wire, built here independently of the link
// engine's BuildFrame so that the tests check it rather than repeat it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx4::test {

using Bytes = std::vector<std::uint8_t>;

// Appends 02, LEN, letter, data, 03, NOT(sum of LEN, letter and data). The
// room is reserved first, which keeps g++'s array-bounds check quiet at -O2.
inline void AppendFrame(Bytes& out, std::uint8_t letter, const std::uint8_t* data,
                        std::size_t size) {
  out.reserve(out.size() + size + 5);
  const auto length = static_cast<std::uint8_t>(size + 1);
  out.push_back(0x02);
  out.push_back(length);
  out.push_back(letter);
  unsigned sum = length + letter;
  for (std::size_t i = 0; i < size; ++i) {
    out.push_back(data[i]);
    sum += data[i];
  }
  out.push_back(0x03);
  out.push_back(static_cast<std::uint8_t>(~sum));
}

inline Bytes Frame(std::uint8_t letter, const Bytes& data = {}) {
  Bytes out;
  AppendFrame(out, letter, data.data(), data.size());
  return out;
}

}  // namespace qx4::test
