// Byte sequences the curtain sends, built independently of the link engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "link/LinkMessage.h"

namespace qx4::test {

using Bytes = std::vector<std::uint8_t>;

// 02, LEN, letter, data, 03, NOT(sum of LEN, letter and data). The room is
// reserved first, which keeps g++'s array-bounds check quiet at -O2.
inline Bytes Frame(std::uint8_t letter, const Bytes& data = {}) {
  Bytes out;
  out.reserve(data.size() + 5);
  out.push_back(0x02);
  out.push_back(static_cast<std::uint8_t>(data.size() + 1));
  out.push_back(letter);
  unsigned sum = out[1] + letter;
  for (std::uint8_t b : data) {
    out.push_back(b);
    sum += b;
  }
  out.push_back(0x03);
  out.push_back(static_cast<std::uint8_t>(~sum));
  return out;
}

inline LinkMessage Message(std::uint8_t letter, const Bytes& payload, int kind = 0) {
  LinkMessage m;
  m.letter = letter;
  m.kind = kind;
  m.length = static_cast<std::int32_t>(payload.size());
  for (std::size_t i = 0; i < payload.size() && i < m.payload.size(); ++i)
    m.payload[i] = payload[i];
  return m;
}

inline LinkMessage AsciiMessage(std::uint8_t letter, const std::string& text) {
  return Message(letter, Bytes(text.begin(), text.end()), 1);
}

}  // namespace qx4::test
