// The curtain view in a real window on a private X server: what the live
// refreshes and the pointer do must reach the screen, as another X client
// grabs it, and hovering must leave the pointer free for a modal box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <functional>

#include "DeviceStateAccess.h"
#include "XvfbEnvironment.h"
#include "device/DarkBeams.h"
#include "platform/VirtualTimePlatform.h"
#include "view/ViewColours.h"
#include "view/ViewResources.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {
namespace {

// How long the X server may take to show something before the test calls it hung.
constexpr int kHangGuardMs = 60000;

// Shows the view on the private X server with a device whose state the tests write directly.
// Picture checks use a grab of the whole screen, so the helpers first translate viewport positions
// into screen coordinates.
class ViewScreen : public testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP() returns from SetUp(), so view stays null and the test body does not run.
    if (!XvfbEnvironment::Unavailable().empty()) GTEST_SKIP() << XvfbEnvironment::Unavailable();
    // Set before the view is created, so that its first paint already shows live beams.
    state.sessionState = SessionState::OnLine;
    state.streaming = true;
    state.beamDataValid = true;
    view = std::make_unique<VirtualQX4Ctrl>(device);
    view->move(0, 0);
    // Together with the position (0, 0) this leaves the screen point (900, 950) outside the
    // window, where a test can park the pointer.
    view->resize(600, 900);
    view->show();
  }

  // Keeps the Qt event loop running until the condition holds. It suits results visible inside
  // this process, such as the readout text; at the deadline it returns false, so a hang becomes a
  // test failure.
  static bool Eventually(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(kHangGuardMs);
    while (!deadline.hasExpired()) {
      QApplication::processEvents();
      if (done()) return true;
    }
    return false;
  }

  // A point of the view's viewport in screen coordinates.
  QPoint Global(int x, int y) const { return view->viewport()->mapToGlobal(QPoint(x, y)); }
  // Alpha is forced to opaque, as for the colour constants, so that only the colour itself is
  // compared.
  QRgb At(const QImage& screen, int x, int y) const {
    const QPoint p = Global(x, y);
    return screen.pixel(p.x(), p.y()) | 0xFF000000u;
  }
  bool HasColour(const QImage& screen, const ViewRect& r, QRgb colour) const {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        if (At(screen, x, y) == (colour | 0xFF000000u)) return true;
      }
    }
    return false;
  }
  QImage Region(const QImage& screen, const ViewRect& r) const {
    return screen.copy(QRect(Global(r.left, r.top), QSize(r.Width(), r.Height())));
  }
  // Moves the X server's own pointer instead of sending a Qt event, so enter, move and leave reach
  // the view the way they do for a user.
  bool MovePointer(QPoint global) {
    return XvfbEnvironment::Run(
        QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
  }

  // The pitch of 2 is fixed here, so this holds for segments of 21 beams and an unscrolled picture
  // only.
  int BeamRow(int b) const { return L().beamField.top + 2 * (state.beamCount - 1 - b); }
  const ViewLayout& L() const { return view->Layout(); }

  VirtualTimePlatform platform;  // the device never connects
  // Members are destroyed in reverse order, so the view goes before the device it was built on,
  // and the device before its platform. Keep the declarations in this order.
  CVirtualQX4 device{platform};
  DeviceState& state = DeviceStateAccess::Of(device);
  std::unique_ptr<VirtualQX4Ctrl> view;
};

TEST_F(ViewScreen, LiveRefreshesAndThePointerReachTheScreen) {
  const QRgb line = ViewColours::BeamLine;
  const ViewRect& f = L().beamField;
  const int xm = f.left + (f.Width() - 36) / 2;
  ASSERT_TRUE(XvfbEnvironment::ScreenShows([&](const QImage& s) {
    return At(s, f.left + 10, BeamRow(110)) == (line | 0xFF000000u);
  })) << "the first paint never reached the screen";
  // Taken only after a beam line has reached the screen, so the later comparisons have a painted
  // window as their baseline.
  const QImage first = XvfbEnvironment::GrabScreen();

  // A beam array with an object, as the device object refreshes for it.
  for (int k = 100; k <= 120; ++k) state.SetBeam(k, state.beamStates, true);
  view->DrawStatusBox();
  // Drawing does not work out the dark beam numbers, so they are updated before the field is
  // drawn.
  UpdateDarkBeams(state);
  view->DrawBeamField();
  // Beams 100 to 120 make 120 - 100 + 1 = 21 dark beams, and index 120 is beam 121 when counted
  // from 1.
  view->ShowMeasureText(0, 21);
  view->ShowMeasureText(1, 121);
  EXPECT_TRUE(XvfbEnvironment::ScreenShows([&](const QImage& s) {
    // Beam 110 is inside the object: the marker covers xm + 10 and the line no longer reaches the
    // right edge. Beam 130 lies above the object and keeps its full line.
    return At(s, xm + 10, BeamRow(110)) != At(first, xm + 10, BeamRow(110)) &&
           At(s, f.right - 2, BeamRow(110)) != (line | 0xFF000000u) &&
           At(s, f.right - 2, BeamRow(130)) == (line | 0xFF000000u) &&
           Region(s, L().measure1Display) != Region(first, L().measure1Display) &&
           Region(s, L().measure2Display) != Region(first, L().measure2Display);
  })) << "the object or the measures never reached the screen";

  // A status change.
  EnsureViewResources();
  const QImage red = QImage(PicturePath("lamp_red")).convertToFormat(QImage::Format_RGB32);
  const ViewRect& box = L().statusBox;
  // Adding 7 in both directions gives the lamp's centre pixel, matching red.pixel(7, 7) below.
  const int lampX = box.left + box.Width() - 25 + 7;
  const int lampY = box.top + (box.Height() - 15) / 2 + 7;
  state.sessionState = SessionState::Configuring;
  view->DrawStatusBox();
  EXPECT_TRUE(XvfbEnvironment::ScreenShows([&](const QImage& s) {
    return At(s, lampX, lampY) == red.pixel(7, 7);
  })) << "the red lamp never reached the screen";

  // The pointer over the TEACH-IN column, then away from the window.
  const ViewRect& c = L().teachInColumn;
  const ViewRect& readout = L().readoutDisplay;
  // Each beam takes two rows, so bottom - 21 is index (21 - 1) / 2 = 10, which the readout shows
  // as 011.
  ASSERT_TRUE(MovePointer(Global(c.left + 5, c.bottom - 21)));
  EXPECT_TRUE(XvfbEnvironment::ScreenShows([&](const QImage& s) {
    return HasColour(s, readout, ViewColours::ReadoutTeachIn);
  })) << "the readout never showed the beam under the pointer";
  EXPECT_EQ(view->ReadoutText().toStdString(), "011");
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

  ASSERT_TRUE(MovePointer(QPoint(900, 950)));
  EXPECT_TRUE(XvfbEnvironment::ScreenShows([&](const QImage& s) {
    // Both conditions are needed: a blank display would also lack the TEACH-IN colour.
    return !HasColour(s, readout, ViewColours::ReadoutTeachIn) &&
           HasColour(s, readout, ViewColours::ReadoutIdle);
  })) << "the readout did not go back to idle when the pointer left";
}

// A modal box opened while the pointer rests on the view takes clicks at once.
TEST_F(ViewScreen, ModalBoxOverAHoveredViewTakesItsClick) {
  const ViewRect& c = L().teachInColumn;
  ASSERT_TRUE(MovePointer(Global(c.left + 5, c.bottom - 21)));
  // The hover must have taken effect before the box opens, or the later return to 000 would prove
  // nothing.
  ASSERT_TRUE(Eventually([&] { return view->ReadoutText() == QStringLiteral("011"); }));

  QMessageBox box(QMessageBox::Critical, QStringLiteral("QX4LAN Host"),
                  QStringLiteral("Communication error!"), QMessageBox::Ok, view.get());
  box.setWindowModality(Qt::ApplicationModal);
  // open() returns at once, unlike exec(), so the test itself can go on running the event loop and
  // click the button.
  box.open();
  // The button's screen position is used below, so the box has to be on the screen first.
  ASSERT_TRUE(Eventually([&] { return box.windowHandle() && box.windowHandle()->isExposed(); }));
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_TRUE(Eventually([&] { return view->ReadoutText() == QStringLiteral("000"); }))
      << "the view still holds the pointer under the box";

  QPushButton* ok = qobject_cast<QPushButton*>(box.button(QMessageBox::Ok));
  ASSERT_NE(ok, nullptr);
  const QPoint at = ok->mapToGlobal(ok->rect().center());
  // A real click through the X server would not reach the button if another window still held the
  // pointer.
  ASSERT_TRUE(XvfbEnvironment::Run(
      QStringLiteral("xdotool"),
      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
       QStringLiteral("click"), QStringLiteral("1")}));
  EXPECT_TRUE(Eventually([&] { return !box.isVisible(); }))
      << "the click on OK did not close the box";
}

}  // namespace
}  // namespace qx4
