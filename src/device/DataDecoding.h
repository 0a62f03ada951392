// Decoding of the curtain's data messages, 'A' beam arrays and 'B' measures,
// in the binary and the ASCII encoding, with every check of the protocol.
#pragma once

#include <cstdint>

#include "device/DeviceState.h"
#include "device/MeasureRecord.h"
#include "link/LinkMessage.h"

namespace qx4 {

// The beam data of one 'A' message: its first `compareLength` bytes (at most 48)
// and the state byte that follows the data.
struct BeamFrame {
  BeamArray beams{};
  int compareLength = 0;
  std::uint8_t state = 0;
};

// The value of an ASCII hexadecimal digit of either case; -1 for any other byte.
int HexDigitValue(std::uint8_t c);

// False when the message fits neither encoding or does not match beamCount.
bool DecodeBeamArray(const LinkMessage& m, const DeviceState& s, BeamFrame& out);
// False when the length fits no layout, a code lies outside 'A'..'N' or an
// ASCII value lies outside 0..beamCount.
bool DecodeMeasure(const LinkMessage& m, int beamCount, MeasureRecord& out);
// How many values (1 or 2) a measure message that DecodeMeasure took carries.
int MeasureCount(const LinkMessage& m);

}  // namespace qx4
