// The scan history window on a private X server, fed live by the simulator's
// moving scene over loopback: the band of dark beams reaches the screen at the
// right edge, and moves there while the data come.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <memory>

#include "SimOnLoopback.h"
#include "XvfbEnvironment.h"
#include "device/CVirtualQX4.h"
#include "history-view/CScanHistoryWnd.h"
#include "history-view/ScanPicture.h"
#include "history/ScanRecorder.h"
#include "platform/QtPlatform.h"
#include "sim/Simulator.h"

namespace qx4 {
namespace {

class HistoryScreen : public testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbEnvironment::Unavailable().empty()) GTEST_SKIP() << XvfbEnvironment::Unavailable();
    sim = std::make_unique<qx4sim::Simulator>(test::SimOnLoopback({}));
    ASSERT_TRUE(sim->Start()) << sim->Error();
    device.AttachLiveDataListener(&recorder);
  }
  void TearDown() override {
    window.reset();
    device.AttachLiveDataListener(nullptr);
    device.Disconnect();
    if (sim) sim->Stop();
  }

  // The rows of the picture's rightmost column that are black on the screen.
  std::pair<int, int> BandOnScreen(const QImage& screen) {
    auto* picture = window->findChild<ScanPicture*>(QStringLiteral("picture"));
    const qreal ratio = window->devicePixelRatioF();
    const QPoint topRight = picture->mapToGlobal(QPoint(picture->width() - 1, 0)) * ratio;
    int low = -1;
    int high = -1;
    for (int y = 0; y < picture->height() * ratio; ++y) {
      const QPoint p = topRight + QPoint(0, y);
      if (!screen.rect().contains(p) || screen.pixel(p) != qRgb(0, 0, 0)) continue;
      if (low < 0) low = y;
      high = y;
    }
    return {low, high};
  }

  QtPlatform platform;
  CVirtualQX4 device{platform};
  ScanRecorder recorder;
  std::unique_ptr<qx4sim::Simulator> sim;
  std::unique_ptr<CScanHistoryWnd> window;
};

TEST_F(HistoryScreen, TheMovingBandScrollsInLive) {
  ASSERT_TRUE(device.Connect("127.0.0.1", sim->TcpPort()));
  window = std::make_unique<CScanHistoryWnd>(recorder, device.State());
  window->move(0, 0);
  window->resize(640, 600);
  window->show();

  // A band of an eighth of the beams, seen twice at different heights.
  const auto* picture = window->findChild<ScanPicture*>(QStringLiteral("picture"));
  const int bandRows = picture->height() / 8;
  std::pair<int, int> first{-1, -1};
  const bool moved = XvfbEnvironment::ScreenShows([&](const QImage& screen) {
    const std::pair<int, int> band = BandOnScreen(screen);
    const int rows = band.second - band.first + 1;
    const qreal ratio = window->devicePixelRatioF();
    if (band.first < 0 || rows < (bandRows - 2) * ratio || rows > (bandRows + 2) * ratio) {
      return false;
    }
    if (first.first < 0) first = band;
    return band.first != first.first;
  });
  EXPECT_TRUE(moved) << "band first seen at rows " << first.first << "-" << first.second;
  EXPECT_GT(recorder.Statistics().Arrays(), 0U);
}

}  // namespace
}  // namespace qx4
