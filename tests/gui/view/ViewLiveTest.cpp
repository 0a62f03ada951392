// Live refreshes on the screen at whole and fractional device pixel ratios
// (CTest runs this binary at 1, 1.25, 1.5 and 2).
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QScrollBar>
#include <functional>
#include <vector>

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

// The status box follows what it shows, not only the session: a curtain that
// falls silent and speaks again, and a link lost while off line, each reach
// the screen as a fresh view shows them.
TEST_F(ViewFixture, StatusBoxFollowsSilenceAndALostLink) {
  MakeView(560, 480);
  GoLive();
  Shown();
  struct Step {
    SessionState session;
    bool silent;
    bool linkLost;
  };
  const Step steps[] = {{SessionState::OnLine, true, false},
                        {SessionState::OnLine, false, false},
                        {SessionState::OffLine, false, false},
                        {SessionState::OffLine, false, true}};
  for (const Step& step : steps) {
    state.sessionState = step.session;
    state.silent = step.silent;
    state.linkLost = step.linkLost;
    // As the device object redraws on each of these.
    view->DrawStatusBox();
    view->DrawBeamField();
    const QImage live = Shown();
    VirtualQX4Ctrl fresh(device);
    fresh.resize(view->size());
    fresh.show();
    EXPECT_EQ(live, ShownOnScreen(*fresh.viewport())) << step.silent << step.linkLost;
  }
}

// A value a digit display shows again is copied from what it drew for it before:
// the screen stays that of a fresh view's full paint through values that come
// back, a four-digit value, one readout number in two colours and back to idle,
// a resize, a model change and a strip of 256 colours.
TEST_F(ViewFixture, DigitsShownAgainAreThoseOfAFreshView) {
  MakeView(560, 480);
  GoLive();
  const QPoint idle(2, L().bottomStrip.top + 2);
  QPoint pointer = idle;
  bool lowColour = false;
  const auto fresh = [&] {
    VirtualQX4Ctrl other(device);
    other.SetLowColourDisplay(lowColour);
    other.resize(view->size());
    other.show();
    QMouseEvent move(QEvent::MouseMove, pointer, other.viewport()->mapToGlobal(pointer),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(other.viewport(), &move);
    return ShownOnScreen(*other.viewport());
  };
  const auto show = [this](int m1, int m2) {
    state.measure1 = m1;  // the device object stores what it shows
    state.measure2 = m2;
    view->ShowMeasureText(0, m1);
    view->ShowMeasureText(1, m2);
  };
  const auto rest = [&](QPoint at) {
    pointer = at;
    Move(at.x(), at.y());
  };
  const std::vector<std::function<void()>> steps = {
      [&] { show(5, 17); },
      [&] { show(17, 5); },
      [&] { show(5, 17); },
      [&] { show(1234, 5); },
      [&] { show(17, 1234); },
      [&] {
        const ViewRect& column = L().teachInColumn;
        rest(QPoint(column.left + 2, column.top + 40));
        const QString number = view->ReadoutText();
        for (int y = L().beamField.top; y < L().beamField.bottom; ++y) {
          Move(L().beamField.left + 5, y);
          if (view->ReadoutText() == number) break;
        }
        ASSERT_EQ(view->ReadoutText(), number);
        Shown();
        rest(pointer);  // the same number in the column's colour
      },
      [&] { rest(idle); },  // the "000" of the first paint
      [&] { view->resize(600, 520); },
      [&] { show(5, 17); },
      [&] { show(1234, 17); },
      [&] { SetModel('q', 102); },
      [&] { show(5, 1234); },
      [&] { show(17, 5); },
      [&] {
        lowColour = true;
        view->SetLowColourDisplay(true);
      },
      [&] { show(5, 1234); },
  };
  Shown();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i]();
    ASSERT_EQ(Shown(), fresh()) << "step " << i;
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
