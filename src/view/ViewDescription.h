// What a screen reader tells of the curtain view: the session state, the two
// measures with their names, the dark beams as ranges and the beam under the
// pointer, in the selected language.
#pragma once

#include <QString>

#include "device/DeviceState.h"

namespace qx4 {

// "Off line", "On line" or "Configuring", as the status box shows it.
QString SessionStateText(SessionState s);
// The dark beams, 1-based, as ranges: "12–30, 45"; empty when none is dark.
QString DarkBeamRanges(const DeviceState& state);
// The whole description; `pointerBeam` is the readout's beam number, 0 for none.
QString DescribeView(const DeviceState& state, int pointerBeam);

}  // namespace qx4
