// The two curtain families, told apart by the letter of the identification
// reply: every fact that differs between them lives in this table.
#pragma once

#include <array>
#include <cstdint>

namespace qx4 {

struct CurtainFamily {
  std::uint8_t letter;  // of the identification reply
  int beamsPerSegment;
  int maxSegments;
  int wideCountReplyLength;  // identification payload length when the count takes two bytes
  bool replyNamesSegment;    // the reply ends with beamsPerSegment, checked on arrival
  double scanMsPerSegment;   // scan time one segment adds to a cycle
  int viewBeamPitch;         // rows of the curtain view per beam
  int viewRowShift;          // rows the view draws beam blocks and the TEACH-IN column higher
};

// clang-format off
inline constexpr std::array<CurtainFamily, 2> kCurtainFamilies{{
    // letter beams max  wide  names  scan ms  pitch shift
    {'c',     21,   16,  10,   false, 1.3,     2,    0},
    {'q',     6,    17,  11,   true,  0.5,     7,    2},
}};
// clang-format on

// Before identification, and the family of file schemas that predate the others.
inline constexpr const CurtainFamily& kDefaultFamily = kCurtainFamilies[0];

// Curtains of up to this many segments have a TEACH-IN span of exactly this many.
inline constexpr int kShortSpanSegments = 11;

// The family of an identification reply letter; nullptr for any other letter.
const CurtainFamily* FindFamily(std::uint8_t letter);

// The family with this many beams per segment; the default family for any other count.
const CurtainFamily& FamilyWithBeamsPerSegment(int beamsPerSegment);

}  // namespace qx4
