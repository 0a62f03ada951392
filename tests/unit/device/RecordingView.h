// A device view that only counts what it is asked to do.
#pragma once

#include <string>
#include <vector>

#include "device/DeviceView.h"

namespace qx4::test {

// Appends one string per call, in call order, so a test can compare a whole sequence at once.
// Tests clear the list just before the step they check.
class RecordingView : public DeviceView {
 public:
  virtual ~RecordingView() = default;
  void DrawStatusBox() override { calls.push_back("status"); }
  void DrawBeamField() override { calls.push_back("beams"); }
  void ShowMeasureText(int field, int value) override {
    // Field 0 with value 0 is logged as "measure0=0".
    calls.push_back("measure" + std::to_string(field) + "=" + std::to_string(value));
  }
  void InvalidateDrawing() override { calls.push_back("invalidate"); }
  void OnLiveData() override { calls.push_back("live"); }
  void OnBeamCountChanged() override { calls.push_back("layout"); }
  void OnStateReset() override { calls.push_back("reset"); }

  std::vector<std::string> calls;
};

}  // namespace qx4::test
