// What the device object asks of the window that draws the curtain. The Qt
// view implements it; without a window the device object runs with none.
#pragma once

#include "device/DeviceState.h"

namespace qx4 {

// Also the model observer of the device state (OnBeamCountChanged, OnStateReset).
class DeviceView : public ModelObserver {
 public:
  // The live refreshes, with ShowMeasureText: each marks its part of the
  // picture, drawn at the view's next paint.
  virtual void DrawStatusBox() = 0;
  virtual void DrawBeamField() = 0;
  // Rewrites measure display `field` (0 or 1) as "%.3d" of `value`.
  virtual void ShowMeasureText(int field, int value) = 0;
  // A new TEACH-IN mask arrived: invalidate the drawing area without erasing it.
  virtual void InvalidateDrawing() = 0;
  // After the refreshes of a beam-array or measure message that changed the state.
  virtual void OnLiveData() {}
  // After every beam-array or measure message taken, changed or not; the state holds its
  // values. For front-ends that pass each message on.
  virtual void OnDataMessage() {}
};

}  // namespace qx4
