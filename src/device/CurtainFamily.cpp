/*
 * Linear searches over the constant family table, so the returned pointers and references stay
 * valid for the whole program run.
 */
#include "device/CurtainFamily.h"

namespace qx4 {

const CurtainFamily* FindFamily(std::uint8_t letter) {
  for (const CurtainFamily& f : kCurtainFamilies) {
    if (f.letter == letter) return &f;
  }
  return nullptr;
}

const CurtainFamily& FamilyWithBeamsPerSegment(int beamsPerSegment) {
  for (const CurtainFamily& f : kCurtainFamilies) {
    if (f.beamsPerSegment == beamsPerSegment) return f;
  }
  return kDefaultFamily;
}

}  // namespace qx4
