#include "cli/WatchPrinter.h"

#include <cstdio>

#include "cli/RecordText.h"

namespace qx4::cli {

WatchPrinter::WatchPrinter(const DeviceState& s, std::ostream& o, int maxLines)
    : state(s), out(o), limit(maxLines) {}

void WatchPrinter::OnLiveData() {
  if (Done()) return;
  char measures[48];
  std::snprintf(measures, sizeof measures, "measure1=%.3d measure2=%.3d", state.measure1,
                state.measure2);
  if (state.beamDataValid) {
    out << "beams dark=" << BeamRanges(state, state.beamStates, state.beamCount)
        << " top=" << state.topDarkBeam << " bottom=" << state.bottomDarkBeam << '\n';
  } else {
    out << "measures " << measures << '\n';
  }
  out.flush();
  ++printed;
}

}  // namespace qx4::cli
