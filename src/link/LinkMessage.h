// One message received from the curtain, handed over by value.
#pragma once

#include <array>
#include <cstdint>

namespace qx4 {

inline constexpr int kMaxPayload = 128;

struct LinkMessage {
  std::int32_t length = 0;  // payload bytes, 0..128
  std::int32_t kind = 0;    // 0 binary frame (and short protocol), 1 ASCII frame
  std::uint8_t letter = 0;
  std::array<std::uint8_t, kMaxPayload> payload{};
};

}  // namespace qx4
