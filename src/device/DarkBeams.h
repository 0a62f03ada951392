// The top and bottom dark beams of the live beam array, which the device
// object shows as the measures of a beam-array message.
#pragma once

#include "device/DeviceState.h"

namespace qx4 {

// Only while on line with live beam data: sets topDarkBeam and bottomDarkBeam
// (1-based, 0 when no beam is dark) and returns true; otherwise leaves both.
bool UpdateDarkBeams(DeviceState& state);

}  // namespace qx4
