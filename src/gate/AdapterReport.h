// What an adapter's link tells the rest of the gate: its state, and each data
// message the curtain sent. Plain values, copied across threads.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

namespace qx4::gate {

// The most beams a curtain has (16 segments of 21).
inline constexpr int kMaxBeams = 336;
// Beam k (0-based, beam 1 the bottom one) at bit k.
using BeamBits = std::bitset<kMaxBeams>;

// The identification: family letter, beams, segments.
struct CurtainModel {
  char family = 'c';
  int beamCount = 0;
  int beamsPerSegment = 0;
  int segments = 0;
};

struct AdapterStatus {
  bool online = false;
  std::string reason;                 // why it is in this state
  std::optional<CurtainModel> model;  // from the last identification, if any
};

struct LiveSample {
  std::int64_t timeMs = 0;  // when the gate took it: milliseconds since 1970 (UTC)
  bool fromBeams = false;   // a beam-array message (else a measure message)
  int measure1 = 0;         // as the curtain's display shows them: for a beam array,
  int measure2 = 0;         // the top and bottom dark beams
  int darkBeams = 0;        // of the last beam array
  int beamCount = 0;
  BeamBits beams;              // of the last beam array
  std::uint32_t messages = 0;  // data messages taken since the gate started
};

}  // namespace qx4::gate
