// The embedded browser: what a typed text becomes, the engine started by the
// first page, the local start page, and the simulated adapter's own page
// reached as "host:port", with the progress bar following each load.
#include <gtest/gtest.h>

#include <QDir>
#include <QProgressBar>
#include <QWebEngineView>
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
    bool finished = false;
    bool ok = false;
    browser->ShowPage(text);
    const auto connection =
        QObject::connect(browser->View(), &QWebEngineView::loadFinished, [&](bool success) {
          finished = true;
          ok = success;
        });
    const bool done = SpinUntil([&] { return finished; }, 30000);
    QObject::disconnect(connection);
    return done && ok;
  }

  VirtualTimePlatform platform;
  QWidget window;
  QProgressBar& bar = *new QProgressBar(&window);
  ProgressDisplay progress{platform, bar};
  CWebBrowser2* browser = new CWebBrowser2(progress, &window);
};

TEST_F(BrowserTest, StartsTheEngineWithTheFirstPageAndShowsTheStartPage) {
  EXPECT_EQ(browser->View(), nullptr);
  EXPECT_TRUE(browser->findChildren<QWebEngineView*>().isEmpty());
  const QString startPage = QDir(QStringLiteral(QX4_PROGRAM_FOLDER)).filePath("Default/index.htm");
  ASSERT_TRUE(Load(startPage));
  EXPECT_EQ(browser->View()->title(), "QX4LAN Host - Getting started");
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
  EXPECT_EQ(browser->View()->title(), "QX4LAN adapter");
  EXPECT_EQ(browser->View()->url().port(), sim.HttpPort());
}

}  // namespace
}  // namespace qx4
