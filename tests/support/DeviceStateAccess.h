// Test support only: the device object's state, writable, for staging what no
// call of the device reaches (a model, a session state, live beams, the
// bookkeeping of a command). Where a call exists, use it instead.
#pragma once

#include "device/CVirtualQX4.h"

namespace qx4 {

struct DeviceStateAccess {
  static DeviceState& Of(CVirtualQX4& device) { return device.state; }
};

}  // namespace qx4
