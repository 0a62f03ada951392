// One decoded measure message.
#pragma once

#include <cstdint>

namespace qx4 {

struct MeasureRecord {
  std::uint8_t code1 = 0;  // 0..13, the measure list index
  std::uint16_t value1 = 0;
  std::uint8_t code2 = 0;
  std::uint16_t value2 = 0;
  std::uint8_t state = 0;
};

}  // namespace qx4
