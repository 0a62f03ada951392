/*
 * Converts the device's beam bytes into words in which beam index k is bit k % kWordBits of word k
 * / kWordBits, and searches those words from either end for a dark beam, giving -1 when there is
 * none.
 */
#include "history/PackedBeams.h"

#include <bit>

namespace qx4 {

namespace {
constexpr int kByteBits = 8;
}  // namespace

bool PackedBeams::AnyDark() const {
  for (const std::uint64_t w : words)
    if (w != 0) return true;
  return false;
}

int PackedBeams::LowestDark() const {
  for (int i = 0; i < kWords; ++i) {
    const std::uint64_t w = words[static_cast<std::size_t>(i)];
    if (w != 0) return i * kWordBits + std::countr_zero(w);
  }
  return -1;
}

int PackedBeams::HighestDark() const {
  for (int i = kWords - 1; i >= 0; --i) {
    const std::uint64_t w = words[static_cast<std::size_t>(i)];
    if (w != 0) return i * kWordBits + kWordBits - 1 - std::countl_zero(w);
  }
  return -1;
}

// A segment's last byte holds its first eight beams, the byte before the next
// eight, and so on; each byte's bits go into place as one group.
PackedBeams PackBeams(const DeviceState& state, const BeamArray& beams) {
  PackedBeams packed;
  const int perSegment = state.beamsPerSegment;
  const int bytesPerSegment = state.BytesPerSegment();
  const int segments = state.Segments();
  for (int s = 0; s < segments; ++s) {
    for (int b = 0; b < bytesPerSegment; ++b) {
      // With two bytes per segment, segment 1 reads byte 3 first, then byte 2.
      const int index = s * bytesPerSegment + bytesPerSegment - 1 - b;
      if (index >= kBeamArrayBytes) return packed;
      const int width =
          perSegment - b * kByteBits < kByteBits ? perSegment - b * kByteBits : kByteBits;
      // With 12 beams per segment, the second byte has width 4 and mask 0x0F; unmasked, its upper
      // bits would land on the next segment's beams.
      const std::uint64_t bits =
          beams[static_cast<std::size_t>(index)] & ((1U << static_cast<unsigned>(width)) - 1U);
      const int k = s * perSegment + b * kByteBits;
      if (bits == 0 || k >= kMaxBeams) continue;
      const auto word = static_cast<std::size_t>(k / PackedBeams::kWordBits);
      const int shift = k % PackedBeams::kWordBits;
      packed.words[word] |= bits << shift;
      // A group can straddle two words when segments are not whole bytes: at shift 60 and width 8,
      // the upper four bits go to the next word.
      if (shift + width > PackedBeams::kWordBits && word + 1 < packed.words.size())
        packed.words[word + 1] |= bits >> (PackedBeams::kWordBits - shift);
    }
  }
  return packed;
}

}  // namespace qx4
