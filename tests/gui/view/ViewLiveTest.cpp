// Live refreshes on the screen at whole and fractional device pixel ratios
// (CTest runs this binary at 1, 1.25, 1.5 and 2).
#include <gtest/gtest.h>

#include <QScrollBar>

#include "ViewFixture.h"

namespace qx4 {
namespace {

// What the live refreshes leave on the screen of a scrolled view is what a full
// paint shows: every changed row was invalidated, at every ratio.
TEST_F(ViewFixture, LiveRefreshesLeaveTheScreenOfAFullPaint) {
  MakeView(560, 480);
  GoLive();
  view->verticalScrollBar()->setValue(30);
  ASSERT_EQ(view->ScrollOffset(), 30);
  Shown();
  for (int frame = 0; frame < 12; ++frame) {
    state.beamStates.fill(0);
    for (int k = 5 * frame; k < 5 * frame + 40; ++k) state.SetBeam(k, state.beamStates, true);
    state.sessionState = frame % 5 == 4 ? SessionState::Configuring : SessionState::OnLine;
    view->DrawStatusBox();
    view->DrawBeamField();
    if (frame % 3 == 2) {
      state.measure1 = frame * 111;  // the device object stores what it shows
      view->ShowMeasureText(0, state.measure1);
    }
    const QImage live = Shown();
    view->PaintView();
    ASSERT_EQ(live, Shown()) << "frame " << frame;
  }
}

// A view detaches itself as it ends: the device, which may outlive it, must
// not reset or redraw it afterwards (AddressSanitizer sees the stale pointer).
TEST_F(ViewFixture, TheDeviceForgetsAViewThatEnded) {
  view.reset();
  device.Disconnect();
}

}  // namespace
}  // namespace qx4
