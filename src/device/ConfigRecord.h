// The curtain's 7-byte remote configuration record, in wire order.
#pragma once

#include <array>
#include <cstdint>

namespace qx4 {

inline constexpr int kConfigRecordSize = 7;
using ConfigRecord = std::array<std::uint8_t, kConfigRecordSize>;

// Baud rates of the record's byte 1. The curtain may report any byte there; an
// index outside 0..3 is clamped into the table so that no caller reads past it.
int BaudRateForIndex(int index);

}  // namespace qx4
