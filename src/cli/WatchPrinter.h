// The device view of qx4ctl: prints one line for every data message that
// changed what the curtain shows, beams or measures.
#pragma once

#include <ostream>

#include "device/DeviceState.h"
#include "device/DeviceView.h"

namespace qx4::cli {

class WatchPrinter : public DeviceView {
 public:
  // Prints at most `limit` lines (0: no limit).
  WatchPrinter(const DeviceState& state, std::ostream& out, int limit);

  bool Done() const { return limit > 0 && printed >= limit; }

  void DrawStatusBox() override {}
  void DrawBeamField() override {}
  void ShowMeasureText(int, int) override {}
  void InvalidateDrawing() override {}
  // A data message that changed the state, its beams and measures stored: its line.
  void OnLiveData() override;
  void OnBeamCountChanged() override {}
  void OnStateReset() override {}

 private:
  const DeviceState& state;
  std::ostream& out;
  int limit;
  int printed = 0;
};

}  // namespace qx4::cli
