/*
 * Maps beams to bits in a per-segment byte array and converts whole beam vectors both ways.
 * PackBeams and UnpackBeams share BeamByte and BeamBit, so the layout is defined once and the two
 * stay inverses.
 */
#include "sim/BeamArray.h"

namespace qx4sim {

int BytesPerSegment(int beamsPerSegment) {
  return (beamsPerSegment + 7) / 8;
}

int BeamByte(int k, int beamsPerSegment) {
  const int bps = BytesPerSegment(beamsPerSegment);
  const int c = k % beamsPerSegment;
  // Bytes run backwards inside a segment. With 21 beams and 3 bytes per segment, beam 0 is in byte
  // 2, beam 20 in byte 0 and beam 21 in byte 5.
  return (k / beamsPerSegment) * bps + bps - 1 - c / 8;
}

int BeamBit(int k, int beamsPerSegment) {
  return (k % beamsPerSegment) % 8;
}

Bytes PackBeams(const Beams& beams, int beamsPerSegment) {
  const int count = static_cast<int>(beams.size());
  const int segments = (count + beamsPerSegment - 1) / beamsPerSegment;
  Bytes bytes(static_cast<std::size_t>(segments * BytesPerSegment(beamsPerSegment)), 0);
  for (int k = 0; k < count; ++k) {
    if (beams[static_cast<std::size_t>(k)]) {
      bytes[static_cast<std::size_t>(BeamByte(k, beamsPerSegment))] |=
          static_cast<std::uint8_t>(1u << BeamBit(k, beamsPerSegment));
    }
  }
  return bytes;
}

Beams UnpackBeams(const std::uint8_t* bytes, int count, int beamsPerSegment) {
  Beams beams(static_cast<std::size_t>(count), false);
  for (int k = 0; k < count; ++k) {
    const std::uint8_t b = bytes[BeamByte(k, beamsPerSegment)];
    beams[static_cast<std::size_t>(k)] = ((b >> BeamBit(k, beamsPerSegment)) & 1u) != 0;
  }
  return beams;
}

}  // namespace qx4sim
