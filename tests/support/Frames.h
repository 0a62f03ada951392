// Byte sequences the curtain sends, built independently of the link engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FrameBytes.h"
#include "link/LinkMessage.h"

namespace qx4::test {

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
