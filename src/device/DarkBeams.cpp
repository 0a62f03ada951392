/*
 * Scans the packed beam array for its lowest and highest set bit and stores both as beam numbers
 * in the device state.
 */
#include "device/DarkBeams.h"

#include <algorithm>

namespace qx4 {

bool UpdateDarkBeams(DeviceState& state) {
  if (state.sessionState != SessionState::OnLine || !state.streaming || !state.beamDataValid) {
    return false;
  }
  // Byte by byte, skipping light bytes: this runs for every changed beam array.
  const int perSegment = state.beamsPerSegment;
  const int bytesPerSegment = state.BytesPerSegment();
  // A partial last segment counts, but the scan stops at the end of the 48-byte array.
  const int segments = perSegment > 0 ? std::min((state.beamCount + perSegment - 1) / perSegment,
                                                 kBeamArrayBytes / bytesPerSegment)
                                      : 0;
  int top = 0;
  int bottom = 0;
  for (int s = 0; s < segments; ++s) {
    for (int i = 0; i < bytesPerSegment; ++i) {
      const unsigned byte = state.beamStates[static_cast<std::size_t>(s * bytesPerSegment + i)];
      if (byte == 0) continue;
      // A segment's last byte holds its lowest beams: with 3 bytes, i = 2 starts at position 0 and
      // i = 0 at 16, where bits 5 to 7 lie past the 21 beams and are skipped.
      const int firstPosition = (bytesPerSegment - 1 - i) * 8;
      for (int bit = 0; bit < 8; ++bit) {
        const int position = firstPosition + bit;
        const int k = s * perSegment + position;
        if ((byte >> bit & 1u) == 0 || position >= perSegment || k >= state.beamCount) continue;
        if (bottom == 0 || k + 1 < bottom) bottom = k + 1;
        top = std::max(top, k + 1);
      }
    }
  }
  state.topDarkBeam = top;
  state.bottomDarkBeam = bottom;
  return true;
}

}  // namespace qx4
