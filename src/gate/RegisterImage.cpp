/*
 * Turns an adapter's status and samples into its Modbus image: a status clears the live values, a
 * sample fills them again, and the message count and the last known beam count outlast a status.
 */
#include "gate/RegisterImage.h"

#include <algorithm>

namespace qx4::gate {

namespace {
constexpr int kWordBits = 16;
constexpr int kWordMax = 0xFFFF;

// Saturates instead of wrapping: -1 becomes 0 and 70000 becomes 65535.
std::uint16_t Word(int value) {
  return static_cast<std::uint16_t>(std::clamp(value, 0, kWordMax));
}
}  // namespace

void RegisterImage::ApplyStatus(const AdapterStatus& status) {
  registers[RegState] = status.online ? 1 : 0;
  if (status.model) {
    beamCount = std::min(status.model->beamCount, kMaxBeams);
    registers[RegBeamCount] = Word(beamCount);
  }
  // A PLC must not act on the values of a curtain that is gone.
  registers[RegMeasure1] = 0;
  registers[RegMeasure2] = 0;
  registers[RegDarkBeams] = 0;
  beams.reset();
}

void RegisterImage::ApplySample(const LiveSample& s) {
  registers[RegMeasure1] = Word(s.measure1);
  registers[RegMeasure2] = Word(s.measure2);
  registers[RegDarkBeams] = Word(s.darkBeams);
  // 70000 messages read as 1 and 4464, since 1 * 65536 + 4464 = 70000.
  registers[RegMessagesHigh] = static_cast<std::uint16_t>(s.messages >> kWordBits);
  registers[RegMessagesLow] = static_cast<std::uint16_t>(s.messages & kWordMax);
  beams = s.beams;
}

}  // namespace qx4::gate
