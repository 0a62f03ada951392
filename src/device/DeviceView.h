// What the device object asks of the window that draws the curtain. The Qt
// view implements it; without a window the device object runs with none.
#pragma once

namespace qx4 {

class DeviceView {
 public:
  // The three live refreshes, drawn straight into the window.
  virtual void DrawStatusBox() = 0;
  virtual void DrawBeamField() = 0;
  // Rewrites measure display `field` (0 or 1) as "%.3d" of `value`.
  virtual void ShowMeasureText(int field, int value) = 0;
  // A new TEACH-IN mask arrived: invalidate the drawing area without erasing it.
  virtual void InvalidateDrawing() = 0;
  // Repaint the whole view, erasing it first.
  virtual void RepaintAll() = 0;
  // A new beam count was accepted: lay out again, drop cached pictures, repaint.
  virtual void OnBeamCountChanged() = 0;
  // The device state was reset: the scroll position goes back to 0.
  virtual void OnStateReset() = 0;

 protected:
  ~DeviceView() = default;
};

}  // namespace qx4
