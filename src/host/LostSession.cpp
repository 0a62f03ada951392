/*
 * Holds a copy of a lost session's target and TEACH-IN mask for matching against a later
 * connection.
 */
#include "host/LostSession.h"

namespace qx4 {

void LostSession::Keep(const DeviceState& state, const std::string& address, int port) {
  kept = Kept{address, port, state.beamsPerSegment, state.beamCount, state.teachInMask};
}

bool LostSession::SameCurtain(const DeviceState& state, const std::string& address,
                              int port) const {
  // An empty `kept` gives false before any dereference; addresses must match as exact text.
  return kept && kept->address == address && kept->port == port &&
         kept->beamsPerSegment == state.beamsPerSegment && kept->beamCount == state.beamCount;
}

}  // namespace qx4
