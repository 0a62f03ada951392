// Where the adapters' links hand what they learn: to the broker and to the
// Modbus registers. Called from each adapter's own thread; never waits long.
#pragma once

#include "gate/AdapterReport.h"

namespace qx4::gate {

class LiveFeed {
 public:
  virtual ~LiveFeed() = default;
  // `unit` is the adapter's index, 0-based, in the order given.
  virtual void OnStatus(int unit, const AdapterStatus& status) = 0;
  virtual void OnSample(int unit, const LiveSample& sample) = 0;
};

}  // namespace qx4::gate
