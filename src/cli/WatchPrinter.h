// The device view of qx4ctl: prints one line for every data message that
// changed what the curtain shows, beams or measures.
#pragma once

#include <ostream>

#include "device/DeviceState.h"
#include "device/DeviceView.h"
#include "platform/Platform.h"

namespace qx4::cli {

class WatchPrinter : public DeviceView {
 public:
  // Prints at most `limit` lines (0: no limit).
  WatchPrinter(Platform& ui, const DeviceState& state, std::ostream& out, int limit);

  int Printed() const { return printed; }
  bool Done() const { return limit > 0 && printed >= limit; }

  void DrawStatusBox() override {}
  // Every change ends in a beam-field redraw; the line is printed once the
  // handler has also stored the measures.
  void DrawBeamField() override;
  void ShowMeasureText(int, int) override {}
  void InvalidateDrawing() override {}
  void OnBeamCountChanged() override {}
  void OnStateReset() override {}

 private:
  void Print();

  Platform& platform;
  const DeviceState& state;
  std::ostream& out;
  int limit;
  bool pending = false;
  int printed = 0;
};

}  // namespace qx4::cli
