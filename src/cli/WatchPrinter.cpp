#include "cli/WatchPrinter.h"

#include <cstdio>

#include "cli/RecordText.h"

namespace qx4::cli {

WatchPrinter::WatchPrinter(Platform& ui, const DeviceState& s, std::ostream& o, int maxLines)
    : platform(ui), state(s), out(o), limit(maxLines) {}

// The device draws once per message it shows, and may show several in one turn
// of the loop: each gets its line. A beam array is complete when it is drawn;
// a measure message's values follow the drawing, so its line waits for the end
// of the turn, or for the next message's drawing, whichever comes first.
void WatchPrinter::DrawBeamField() {
  if (pending) Print();
  if (state.beamDataValid) {
    Print();
    return;
  }
  pending = true;
  platform.Post([this] {
    if (pending) Print();
  });
}

void WatchPrinter::Print() {
  pending = false;
  // Redraws after a reply or a silent second carry no data.
  if (Done() || state.sessionState != SessionState::OnLine || !state.streaming) return;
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
