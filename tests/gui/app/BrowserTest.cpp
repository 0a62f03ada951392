// The embedded browser: what a typed text becomes, the engine started by the
// first page, the local start page, and the simulated adapter's own page
// reached as "host:port", with the progress bar following each load.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <chrono>

#include "../support/ModalWatch.h"
#include "SimOnLoopback.h"
#include "SpinUntil.h"
#include "app/CWebBrowser2.h"
#include "app/LanguageTable.h"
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

// Names the engine's own resolver answers with loopback, as the name server of
// a hostile page would (DNS rebinding); set before the engine starts.
const bool rebindingNames =
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            R"(--host-resolver-rules="MAP rebound.test 127.0.0.1, MAP adapter.test 127.0.0.1")");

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
  ASSERT_TRUE(
      Load(CWebBrowser2::DefaultPage(QStringLiteral(QX4_PROGRAM_FOLDER), LanguageTable::kEnglish)));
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

// A web server on loopback that answers every path with `page` and keeps the
// paths it was asked for.
class PageServer {
 public:
  explicit PageServer(QByteArray body = "<html><title>service</title></html>") : page(body) {
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = server.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
          const QList<QByteArray> line = s->readAll().split(' ');
          if (line.size() > 1) paths.append(QString::fromLatin1(line[1]));
          const bool download = paths.last().startsWith(QLatin1String("/file.bin"));
          s->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: ");
          s->write(download ? "application/octet-stream\r\nContent-Disposition: attachment"
                            : "text/html");
          s->write("\r\nContent-Length: " + QByteArray::number(page.size()) + "\r\n\r\n" + page);
          s->disconnectFromHost();
        });
      }
    });
  }
  quint16 Port() const { return server.serverPort(); }
  QByteArray page;
  QStringList paths;

 private:
  QTcpServer server;
};

// The adapter's page is not the program's: what it tries never blocks the
// window, never leaves the page, and reaches this machine only at its own address.
TEST_F(BrowserTest, AHostilePageCannotLockTheWindowOrReachThisMachine) {
  PageServer service;  // some other program's server on this machine's loopback
  PageServer adapter;
  QTemporaryDir local;
  QFile secret(local.filePath("secret.txt"));
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  secret.write("secret");
  secret.close();
  adapter.page = QStringLiteral(R"(<html><head><title>loading</title></head><body><script>
    alert('Settings saved');
    const asked = confirm('Reset?') + ' ' + prompt('Name?', 'x');
    const popup = window.open('/popup');
    new Image().src = 'http://127.0.0.1:%1/image';
    fetch('http://localhost:%1/fetch', {mode: 'no-cors'}).catch(() => {});
    const a = document.createElement('a');
    a.href = '/file.bin'; a.download = 'saved.bin'; document.body.appendChild(a); a.click();
    Notification.requestPermission().then(permission =>
      fetch('/same-port').then(() => { document.title = asked + ' ' + (popup === null) + ' ' + permission; }));
  </script></body></html>)")
                     .arg(service.Port())
                     .toLatin1();

  // Any modal box the page brings up is seen as it opens, and closed so that the test goes on.
  bool modal = false;
  const test::ModalWatch watch([&](QDialog& dialog) {
    modal = true;
    dialog.reject();
  });
  ASSERT_TRUE(Load(QStringLiteral("127.0.0.1:%1").arg(adapter.Port())));
  ASSERT_TRUE(SpinUntil([&] { return Title() != "loading"; }));
  EXPECT_EQ(Title().toStdString(), "false null true denied");
  EXPECT_FALSE(modal);
  EXPECT_TRUE(adapter.paths.contains("/same-port"));
  EXPECT_FALSE(adapter.paths.contains("/popup"));
  EXPECT_EQ(service.paths, QStringList()) << "this machine's other server was reached";
  EXPECT_TRUE(adapter.paths.contains("/file.bin"));
  EXPECT_EQ(QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                .entryList({"saved*"}),
            QStringList());
  // Where the page comes from, and what it said, in the pane.
  EXPECT_EQ(browser->Origin()->text(),
            QStringLiteral("Page from 127.0.0.1:%1 says: Settings saved").arg(adapter.Port()));
  EXPECT_EQ(browser->Origin()->accessibleName(), browser->Origin()->text());

  // A local page reads no other local file.
  QFile reader(local.filePath("reader.htm"));
  ASSERT_TRUE(reader.open(QIODevice::WriteOnly));
  reader.write(R"(<html><title>loading</title><script>
    const r = new XMLHttpRequest();
    r.onload = () => { document.title = 'read ' + r.responseText; };
    r.onerror = () => { document.title = 'refused'; };
    r.open('GET', 'secret.txt'); r.send();
  </script></html>)");
  reader.close();
  ASSERT_TRUE(Load(reader.fileName()));
  ASSERT_TRUE(SpinUntil([&] { return Title() != "loading"; }));
  EXPECT_EQ(Title().toStdString(), "refused");
  EXPECT_EQ(browser->Origin()->text(), "Page from this computer");
}

// What the page's scripts ask by a name that resolves to this machine reaches
// nothing: not by another name, not by the shown name at another port, not by
// a web socket, not by navigating the pane. The page itself and what it loads
// from its own host:port do.
TEST_F(BrowserTest, ANameThatResolvesToThisMachineReachesOnlyTheShownPage) {
  ASSERT_TRUE(rebindingNames);
  for (const char* shownHost : {"127.0.0.1", "adapter.test"}) {
    SCOPED_TRACE(shownHost);
    PageServer service;  // some other program's server on this machine's loopback
    PageServer adapter;
    adapter.page = QStringLiteral(R"(<html><head><title>adapter</title></head><body>
      <img src="/logo.png"><script>
      Promise.allSettled([fetch('http://rebound.test:%1/fetch', {mode: 'no-cors'}),
                          fetch('http://%2:%1/shown-name', {mode: 'no-cors'}),
                          new Promise(done => {
                            new WebSocket('ws://rebound.test:%1/socket').onclose = done;
                          }),
                          fetch('/same-port'),
                          new Promise(done => window.addEventListener('load', done))])
        .then(() => { location.href = 'http://rebound.test:%1/navigate'; });
    </script></body></html>)")
                       .arg(service.Port())
                       .arg(QLatin1String(shownHost))
                       .toLatin1();
    browser->ShowPage(QStringLiteral("%1:%2").arg(QLatin1String(shownHost)).arg(adapter.Port()));
    ASSERT_NE(browser->View(), nullptr);
    // The pane shows the navigation's address once it ended, reached or refused.
    const QUrl navigated(QStringLiteral("http://rebound.test:%1/navigate").arg(service.Port()));
    ASSERT_TRUE(SpinUntil([&] { return browser->View()->property("url").toUrl() == navigated; }));
    for (const char* path : {"/", "/logo.png", "/same-port"})
      EXPECT_TRUE(adapter.paths.contains(path)) << path;
    EXPECT_EQ(service.paths.join(' ').toStdString(), "")
        << "this machine's other server was reached";
  }
}

// Without its module beside the program the pane stays empty and nothing loads.
TEST_F(BrowserTest, AMissingEngineLeavesThePaneEmpty) {
  QTemporaryDir empty;
  auto* lone = new CWebBrowser2(progress, empty.path(), &window);
  lone->ShowPage(
      CWebBrowser2::DefaultPage(QStringLiteral(QX4_PROGRAM_FOLDER), LanguageTable::kEnglish));
  lone->ShowPage(QStringLiteral("127.0.0.1:80"));
  EXPECT_EQ(lone->View(), nullptr);
  EXPECT_FALSE(bar.isVisible());
}

}  // namespace
}  // namespace qx4
