// The measures a curtain computes from its beams, by their index in the measure list.
//
// Beams are numbered from 1 at the bottom. Top/bottom: the highest/lowest dark (light) beam,
// 0 when there is none. Middle: (top + bottom) / 2 of the same kind, 0 when there is none.
// Total: the number of dark (light) beams. Contig.: the longest run of adjacent dark (light)
// beams. Transitions: going upwards, the number of places where a beam of the other kind is
// followed by a dark (light) one.
#pragma once

#include "sim/BeamArray.h"

namespace qx4sim {

inline constexpr int kMeasureNone = 0;
inline constexpr int kMeasureBeamArray = 1;
inline constexpr int kFirstComputedMeasure = 2;
inline constexpr int kLastMeasure = 13;

// Indexes 2 to 13; 0 for any other index.
int ComputeMeasure(int index, const Beams& beams);

}  // namespace qx4sim
