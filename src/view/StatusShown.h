// What the status box's text and lamp are drawn from: a change of any of it
// redraws the box, and only that does.
#pragma once

#include "device/DeviceState.h"

namespace qx4 {

struct StatusShown {
  SessionState session = SessionState::OffLine;
  bool silent = false;
  bool linkLost = false;

  static StatusShown Of(const DeviceState& state) {
    return {state.sessionState, state.silent, state.linkLost};
  }
  bool operator==(const StatusShown&) const = default;
};

}  // namespace qx4
