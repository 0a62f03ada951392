// The curtain's 7-byte remote configuration record, in wire order.
#pragma once

#include <array>
#include <cstdint>

namespace qx4 {

inline constexpr int kConfigRecordSize = 7;
using ConfigRecord = std::array<std::uint8_t, kConfigRecordSize>;

// Baud rates of the record's byte 1, by index; also the entries of the selection.
inline constexpr std::array<int, 4> kBaudRates{9600, 19200, 38400, 57600};

// The curtain may report any byte there; an index outside the table is clamped
// into it so that no caller reads past it.
int BaudRateForIndex(int index);

}  // namespace qx4
