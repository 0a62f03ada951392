// What stands between the bars: the beams at a moment, as a pure function of time so that any
// thread may ask.
#pragma once

#include "sim/BeamArray.h"

namespace qx4sim {

enum class SceneKind { Moving, Still, Random, Flicker };

class Scene {
 public:
  Scene(SceneKind kind, int beamCount) : kind_(kind), beamCount_(beamCount) {}

  // Moving: a block of beamCount / 8 beams (at least 1) going up and down once every 4 s.
  // Still: beams beamCount/4 .. beamCount/2 - 1 and beam 3*beamCount/4 dark.
  // Random: each beam dark or light at random, a new draw every 100 ms.
  // Flicker: the same, a new draw every 10 us, so that every data message differs.
  Beams At(double seconds) const;

 private:
  SceneKind kind_;
  int beamCount_;
};

}  // namespace qx4sim
