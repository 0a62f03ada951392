// The embedded browser: what a typed text becomes, the engine started by the
// first page, the local start page, and the simulated adapter's own page
// reached as "host:port", with the progress bar following each load.
#include <gtest/gtest.h>

#include <QFile>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <chrono>

#include "SimOnLoopback.h"
#include "SpinUntil.h"
#include "app/CWebBrowser2.h"
#include "app/ProgressDisplay.h"
#include "platform/VirtualTimePlatform.h"
#include "sim/Simulator.h"

namespace qx4 {
namespace {

TEST(BrowserUrl, DottedAddressesAndHostPortAreWebPagesAndPathsAreFiles) {
  const struct {
    const char* text;
    const char* url;
  } cases[] = {
      {"192.168.1.10", "http://192.168.1.10"},
      {"192.168.1.10:8080", "http://192.168.1.10:8080"},
      {"adapter.local:8080", "http://adapter.local:8080"},
      {"localhost:8080", "http://localhost:8080"},
      {"http://192.168.1.10/status", "http://192.168.1.10/status"},
      {"/opt/QX4LANHost/Default/index.htm", "file:///opt/QX4LANHost/Default/index.htm"},
  };
  for (const auto& c : cases) EXPECT_EQ(CWebBrowser2::PageUrl(c.text), QUrl(c.url)) << c.text;
}

class BrowserTest : public testing::Test {
 protected:
  BrowserTest() {
    window.resize(400, 300);
    browser->resize(400, 280);
    window.show();
  }
  // Loads `text` and waits for the load to finish; false if it never did or failed.
  bool Load(const QString& text) {
    browser->ShowPage(text);
    if (!browser->View()) return false;
    QSignalSpy finished(browser->View(), SIGNAL(loadFinished(bool)));
    return SpinUntil([&] { return !finished.isEmpty(); }) && finished.first().first().toBool();
  }
  QString Title() const { return browser->View()->property("title").toString(); }
  static bool EngineLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
  }

  VirtualTimePlatform platform;
  QWidget window;
  QProgressBar& bar = *new QProgressBar(&window);
  ProgressDisplay progress{platform, bar};
  CWebBrowser2* browser = new CWebBrowser2(progress, QStringLiteral(QX4_PROGRAM_FOLDER), &window);
};

// The engine's libraries are not even in the process before the first page.
TEST_F(BrowserTest, StartsTheEngineWithTheFirstPageAndShowsTheStartPage) {
  EXPECT_EQ(browser->View(), nullptr);
  EXPECT_FALSE(EngineLoaded());
  ASSERT_TRUE(Load(CWebBrowser2::DefaultPage(QStringLiteral(QX4_PROGRAM_FOLDER))));
  EXPECT_TRUE(EngineLoaded());
  EXPECT_EQ(Title(), "QX4LAN Host - Getting started");
  EXPECT_FALSE(browser->View()->accessibleName().isEmpty());
  // Shown by the load, hidden half a second after it.
  EXPECT_TRUE(bar.isVisible());
  EXPECT_EQ(bar.value(), 100);
  platform.RunFor(std::chrono::milliseconds(500));
  EXPECT_FALSE(bar.isVisible());
}

TEST_F(BrowserTest, ShowsTheAdaptersPageOnTheTypedPort) {
  qx4sim::Options options = test::SimOnLoopback();
  options.httpPort = qx4sim::kAnyPort;
  qx4sim::Simulator sim(options);
  ASSERT_TRUE(sim.Start());
  ASSERT_NE(sim.HttpPort(), 0);
  ASSERT_TRUE(Load(QStringLiteral("127.0.0.1:%1").arg(sim.HttpPort())));
  EXPECT_EQ(Title(), "QX4LAN adapter");
  EXPECT_EQ(browser->View()->property("url").toUrl().port(), sim.HttpPort());
}

// Without its module beside the program the pane stays empty and nothing loads.
TEST_F(BrowserTest, AMissingEngineLeavesThePaneEmpty) {
  QTemporaryDir empty;
  auto* lone = new CWebBrowser2(progress, empty.path(), &window);
  lone->ShowPage(CWebBrowser2::DefaultPage(QStringLiteral(QX4_PROGRAM_FOLDER)));
  lone->ShowPage(QStringLiteral("127.0.0.1:80"));
  EXPECT_EQ(lone->View(), nullptr);
  EXPECT_FALSE(bar.isVisible());
}

}  // namespace
}  // namespace qx4
