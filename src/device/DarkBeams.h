// The top and bottom dark beams, as the beam-field drawing finds them.
#pragma once

#include "device/DeviceState.h"

namespace qx4 {

// Only while on line with live beam data: sets topDarkBeam and bottomDarkBeam
// (1-based, 0 when no beam is dark) and returns true; otherwise leaves both.
bool UpdateDarkBeams(DeviceState& state);

}  // namespace qx4
