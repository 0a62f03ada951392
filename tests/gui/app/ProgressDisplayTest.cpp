// The browser's progress bar in virtual time: shown while a page loads, hidden
// 500 ms after it completes, and not hidden by the previous page's timer.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QWidget>
#include <chrono>

#include "app/ProgressDisplay.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4 {
namespace {

using std::chrono::milliseconds;

class ProgressDisplayTest : public testing::Test {
 protected:
  // The bar would show with its window unless the display hid it.
  ProgressDisplayTest() { window.show(); }
  VirtualTimePlatform platform;
  QWidget window;
  QProgressBar& bar = *new QProgressBar(&window);
  ProgressDisplay display{platform, bar};
};

TEST_F(ProgressDisplayTest, ShowsTheLoadsProgressAndHidesHalfASecondAfterItCompletes) {
  EXPECT_FALSE(bar.isVisible());
  EXPECT_EQ(bar.minimum(), 0);
  EXPECT_EQ(bar.maximum(), 100);

  display.BeforeNavigate();
  EXPECT_TRUE(bar.isVisible());
  display.ProgressChange(50, 200);
  EXPECT_EQ(bar.value(), 25);
  display.ProgressChange(0, 0);  // no maximum: ignored
  EXPECT_EQ(bar.value(), 25);
  display.ProgressChange(1'500'000'000, 2'000'000'000);  // no overflow on the way
  EXPECT_EQ(bar.value(), 75);

  display.ProgressChange(200, 200);
  EXPECT_EQ(bar.value(), 100);
  platform.RunFor(milliseconds(499));
  EXPECT_TRUE(bar.isVisible());
  platform.RunFor(milliseconds(1));
  EXPECT_FALSE(bar.isVisible());
  EXPECT_FALSE(platform.IsTimerRunning(&display, ProgressDisplay::kHideTimer));
}

TEST_F(ProgressDisplayTest, DocumentCompleteAloneHidesTheBar) {
  display.BeforeNavigate();
  display.DocumentComplete();
  platform.RunFor(milliseconds(500));
  EXPECT_FALSE(bar.isVisible());
}

TEST_F(ProgressDisplayTest, ANewLoadSoonAfterTheLastOneCompletedIsNotHiddenMidLoad) {
  display.BeforeNavigate();
  display.DocumentComplete();
  platform.RunFor(milliseconds(300));
  display.BeforeNavigate();
  display.ProgressChange(10, 100);
  platform.RunFor(milliseconds(400));  // past the first page's 500 ms
  EXPECT_TRUE(bar.isVisible());
  display.DocumentComplete();
  platform.RunFor(milliseconds(500));
  EXPECT_FALSE(bar.isVisible());
}

}  // namespace
}  // namespace qx4
