// Hears every data message that the device object decodes while on line,
// repeats included: what the view's change detection skips still arrives here.
#pragma once

#include "device/DeviceState.h"
#include "device/MeasureRecord.h"
#include "platform/Platform.h"

namespace qx4 {

class LiveDataListener {
 public:
  virtual ~LiveDataListener() = default;
  // A connection begins: what was heard belongs to the last one.
  virtual void OnConnect() = 0;
  // A beam array in the wire layout of `state`'s model. User-interface thread;
  // called for every message, so it must neither block nor allocate.
  virtual void OnBeamArray(const DeviceState& state, const BeamArray& beams,
                           Platform::Clock::time_point at) = 0;
  // A measure message carrying `count` (1 or 2) values.
  virtual void OnMeasures(const MeasureRecord& record, int count,
                          Platform::Clock::time_point at) = 0;
};

}  // namespace qx4
