// One beam array with one bit per beam in beam order (beam 0 is bit 0 of the
// first word), whatever the wire layout of its curtain family.
#pragma once

#include <array>
#include <cstdint>

#include "device/CurtainFamily.h"
#include "device/DeviceState.h"

namespace qx4 {

// The most beams any curtain has: the longest model of the widest family.
inline constexpr int kMaxBeams = [] {
  int most = 0;
  for (const CurtainFamily& f : kCurtainFamilies)
    most = f.beamsPerSegment * f.maxSegments > most ? f.beamsPerSegment * f.maxSegments : most;
  return most;
}();

struct PackedBeams {
  static constexpr int kWordBits = 64;
  static constexpr int kWords = (kMaxBeams + kWordBits - 1) / kWordBits;

  bool IsDark(int k) const {
    return ((words[static_cast<std::size_t>(k / kWordBits)] >> (k % kWordBits)) & 1U) != 0;
  }
  bool AnyDark() const;
  // 0-based indices of the lowest and the highest dark beam; -1 when none is dark.
  int LowestDark() const;
  int HighestDark() const;

  bool operator==(const PackedBeams&) const = default;

  std::array<std::uint64_t, kWords> words{};
};

// `beams` in the wire layout of `state`'s model; bits of no beam are dropped.
PackedBeams PackBeams(const DeviceState& state, const BeamArray& beams);

}  // namespace qx4
