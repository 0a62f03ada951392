// Packs beams (true = dark) into the curtain's beam bit array and back: bytesPerSegment bytes
// per segment, the last byte of a segment holding its first eight beams.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/FrameEncoding.h"

namespace qx4sim {

using Beams = std::vector<bool>;

int BytesPerSegment(int beamsPerSegment);

// Byte and bit of beam k in the array.
int BeamByte(int k, int beamsPerSegment);
int BeamBit(int k, int beamsPerSegment);

Bytes PackBeams(const Beams& beams, int beamsPerSegment);
// count beams from an array holding at least their bytes.
Beams UnpackBeams(const std::uint8_t* bytes, int count, int beamsPerSegment);

}  // namespace qx4sim
