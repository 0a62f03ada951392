// Runs the main window offscreen, connects it (address box left empty: this
// machine, unless ADDR is given) to the qx4sim on PORT, brings it into one state
// and writes it as a PNG.
//   qx4host-shot [--address ADDR] [--port PORT] [--language ID] [--state STATE] OUT.png
// STATE: offline, online (the default), remote or teachin (configuring on that
// page), about (the about box over the window off line), history (the scan
// history window alone after a few seconds of live data). ID: a language id of
// the program (7, 9, 10, 12, 16). Settings go to a temporary folder.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/CAboutBox.h"
#include "app/CHostDlg.h"
#include "app/HostSettings.h"
#include "history-view/CScanHistoryWnd.h"
#include "link/LinkProtocol.h"
#include "pages/CSheets.h"
#include "view/ViewFonts.h"

namespace {

struct Options {
  int port = qx4::link::kDefaultAdapterPort;
  int language = 9;
  QString address;
  std::string state = "online";
  const char* out = nullptr;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--address") == 0 && hasValue) {
      o.address = QString::fromLocal8Bit(argv[++i]);
    } else if (std::strcmp(argv[i], "--port") == 0 && hasValue) {
      o.port = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--language") == 0 && hasValue) {
      o.language = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--state") == 0 && hasValue) {
      o.state = argv[++i];
    } else if (argv[i][0] != '-' && o.out == nullptr) {
      o.out = argv[i];
    } else {
      return false;
    }
  }
  const bool knownState = o.state == "offline" || o.state == "online" || o.state == "remote" ||
                          o.state == "teachin" || o.state == "about" || o.state == "history";
  return o.out != nullptr && knownState;
}

void Spin(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs the loop until `done`, however busy the machine is; false only when it
// never comes (kGiveUpMs).
constexpr int kGiveUpMs = 60000;
// Live data the history shot shows.
constexpr int kHistorySeconds = 6;
template <typename F>
bool SpinUntil(F done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < kGiveUpMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

QAbstractButton* Button(const qx4::CHostDlg& window, int id) {
  return qobject_cast<QAbstractButton*>(window.Control(id));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: qx4host-shot [--address ADDR] [--port PORT] [--language ID] "
                 "[--state offline|online|remote|teachin|about|history] OUT.png\n");
    return 2;
  }
  QTemporaryDir home;
  // A desktop's screen, larger than the window: the window as most users see it.
  QFile screen(home.filePath(QStringLiteral("screen.json")));
  if (!screen.open(QIODevice::WriteOnly) ||
      screen.write(R"({"screens": [{"name": "shot", "width": 1920, "height": 1080}]})") < 0) {
    std::fprintf(stderr, "qx4host-shot: cannot write %s\n", qPrintable(screen.fileName()));
    return 1;
  }
  screen.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  QApplication app(argc, argv);
  qx4::HostSettings::SetSettingsRoot();
  QSettings().setValue(QStringLiteral("Settings/Language/LangID"), options.language);
  qx4::ViewFonts::RegisterApplicationFonts();

  using namespace qx4::HostDlgId;
  qx4::CHostDlg window(QStringLiteral(QX4_PROGRAM_FOLDER));
  window.show();
  Spin(200);
  // As if typed: the field's change reads it back into the window's port.
  auto* port = qobject_cast<QLineEdit*>(window.Control(kPort));
  port->setText(QString::number(options.port));
  emit port->textEdited(port->text());
  qobject_cast<QComboBox*>(window.Control(kAddress))->setEditText(options.address);

  QPixmap shot;
  if (options.state == "about") {
    QTimer::singleShot(300, [&shot, &window] {
      auto* box = window.findChild<qx4::CAboutBox*>();
      if (box == nullptr) return;
      QPixmap picture = window.grab();
      QPainter p(&picture);
      // The box is a window of its own, shown centred over the main window.
      const QPixmap boxShot = box->grab();
      p.drawPixmap((picture.width() - boxShot.width()) / 2,
                   (picture.height() - boxShot.height()) / 2, boxShot);
      shot = picture;
      box->accept();
    });
    window.Command(kAbout)->trigger();
  } else {
    if (options.state != "offline") {
      Button(window, kConnect)->click();
      if (!window.State().connected) {
        std::fprintf(stderr, "qx4host-shot: no curtain on port %d of %s\n", options.port,
                     options.address.isEmpty() ? "this machine" : qPrintable(options.address));
        return 1;
      }
    }
    if ((options.state == "online" || options.state == "history") &&
        !SpinUntil([&window] { return window.Device().State().beamDataValid; })) {
      std::fprintf(stderr, "qx4host-shot: no live data from port %d\n", options.port);
      return 1;
    }
    if (options.state == "remote" || options.state == "teachin") {
      // The update pass enables Configure.
      SpinUntil([&window] { return Button(window, kConfigure)->isEnabled(); });
      Button(window, kConfigure)->click();
      if (options.state == "teachin") window.Sheet().setCurrentIndex(1);
    }
    if (options.state == "history") {
      // Opened from the File menu, as a user opens it; the picture fills as the data come.
      window.findChild<QAction*>(QStringLiteral("scanHistory"))->trigger();
      auto* history = window.findChild<qx4::CScanHistoryWnd*>();
      history->resize(760, 560);
      Spin(kHistorySeconds * 1000);
      shot = history->grab();
    } else {
      Spin(1500);
      shot = window.grab();
    }
  }
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(options.out))) {
    std::fprintf(stderr, "qx4host-shot: cannot write %s\n", options.out);
    return 1;
  }
  std::printf("%s\n", options.out);
  std::fflush(stdout);
  // Leaves without the exit path's questions: nothing of this run is kept.
  std::_Exit(0);
}
