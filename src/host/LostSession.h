// What a configuration session whose link was lost leaves behind: the page
// edits stay on the pages, the TEACH-IN edits are kept here, with the curtain
// they were meant for, so that File > Save can write them off line and a later
// connection to the same curtain can keep them for an upload.
#pragma once

#include <optional>
#include <string>

#include "device/DeviceState.h"

namespace qx4 {

class LostSession {
 public:
  void Keep(const DeviceState& state, const std::string& address, int port);
  void Forget() { kept.reset(); }
  bool Holds() const { return kept.has_value(); }
  // The same address, port and curtain model as when the link was lost.
  bool SameCurtain(const DeviceState& state, const std::string& address, int port) const;
  // The TEACH-IN mask as the session left it; only while Holds().
  const BeamArray& TeachIn() const { return kept->teachIn; }

 private:
  struct Kept {
    std::string address;
    int port = 0;
    int beamsPerSegment = 0;
    int beamCount = 0;
    BeamArray teachIn{};
  };
  std::optional<Kept> kept;
};

}  // namespace qx4
