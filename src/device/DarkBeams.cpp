#include "device/DarkBeams.h"

namespace qx4 {

bool UpdateDarkBeams(DeviceState& state) {
  if (state.sessionState != SessionState::OnLine || !state.streaming || !state.beamDataValid) {
    return false;
  }
  int top = 0;
  int bottom = 0;
  for (int k = 0; k < state.beamCount; ++k) {
    if (state.IsBeamSet(k, state.beamStates)) {
      if (bottom == 0) bottom = k + 1;
      top = k + 1;
    }
  }
  state.topDarkBeam = top;
  state.bottomDarkBeam = bottom;
  return true;
}

}  // namespace qx4
