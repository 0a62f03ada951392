// The gradients give way to solid fills on a screen of 256 colours or fewer,
// as the X server reports its depth (CTest runs this binary on screens of 8,
// 16 and 24 bits a pixel).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>

#include "XvfbEnvironment.h"
#include "controls/CGradientButton.h"
#include "device/CVirtualQX4.h"
#include "platform/VirtualTimePlatform.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {
namespace {

class LowColourScreen : public testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbEnvironment::Unavailable().empty()) GTEST_SKIP() << XvfbEnvironment::Unavailable();
  }
  // Whether this run's screen should show the gradients, by the depth the run asked for.
  static bool GradientsExpected(int depth) {
    switch (depth) {
      case 8:
        return false;
      case 16:
      case 24:
        return true;
    }
    ADD_FAILURE() << "no expectation for a depth of " << depth;
    return true;
  }
  static int AskedDepth() {
    return qEnvironmentVariableIsEmpty("QX4_XVFB_DEPTH")
               ? 24
               : qEnvironmentVariableIntValue("QX4_XVFB_DEPTH");
  }
};

TEST_F(LowColourScreen, GradientsFollowTheScreensDepth) {
  const int depth = AskedDepth();
  ASSERT_EQ(QGuiApplication::primaryScreen()->depth(), depth);
  const bool gradients = GradientsExpected(depth);

  const CGradientButton button(QStringLiteral("&Request"));
  EXPECT_EQ(button.OwnerDrawn(), gradients);

  // The view's drawing area: a vertical gradient, or one colour from top to bottom.
  VirtualTimePlatform platform;
  CVirtualQX4 device(platform);
  VirtualQX4Ctrl view(device);
  view.resize(600, 900);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("view.png"));
  ASSERT_TRUE(view.SavePicture(path));
  const QImage picture(path);
  const ViewLayout& l = view.Layout();
  const int x = l.drawingArea.left + 2;
  const int bottom = std::min(l.drawingArea.bottom, l.bottomStrip.top) - 2;
  EXPECT_EQ(picture.pixel(x, l.drawingArea.top + 1) != picture.pixel(x, bottom), gradients);
}

}  // namespace
}  // namespace qx4
