// Loads arbitrary bytes as a configuration file. The first byte picks the
// device's family (odd: 6 beams per segment, even: 21); a refused file must
// leave the device state as it was.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "record/ConfigurationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  qx4::DeviceState state;
  state.ApplyFamily(qx4::kCurtainFamilies[data[0] & 1]);
  state.configRecord.fill(0xA5);
  state.teachInMask.fill(0x5A);
  const qx4::DeviceState before = state;
  const std::span<const std::uint8_t> file(data + 1, size - 1);
  const qx4::ConfigFileStatus status =
      qx4::LoadConfiguration(file, state, state.configRecord, state.teachInMask);
  if (status != qx4::ConfigFileStatus::Loaded &&
      (state.configRecord != before.configRecord || state.teachInMask != before.teachInMask)) {
    std::abort();
  }
  if (state.beamsPerSegment != before.beamsPerSegment || state.beamStates != before.beamStates ||
      state.dipSwitches != before.dipSwitches) {
    std::abort();
  }
  return 0;
}
