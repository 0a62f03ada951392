#include "XvfbEnvironment.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "view/ViewFonts.h"

namespace qx4 {

namespace {

std::string unavailable = "the X server was not started";
// How long the X server may take to show something before a test calls it hung.
constexpr int kHangGuardMs = 60000;

class Xvfb : public testing::Environment {
 public:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "import", "xdotool"}) {
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
        unavailable = std::string(tool) + " is not installed (scripts/bootstrap installs it)";
        return;
      }
    }
    // Bits a pixel of the screen: QX4_XVFB_DEPTH where a run asks for another.
    const QByteArray depth = qEnvironmentVariableIsEmpty("QX4_XVFB_DEPTH")
                                 ? QByteArray("24")
                                 : qgetenv("QX4_XVFB_DEPTH");
    // Pixels across and down: QX4_XVFB_SIZE where a test binary is built for another screen.
#ifndef QX4_XVFB_SIZE
#define QX4_XVFB_SIZE "1024x1024"
#endif
    const QByteArray screen = QByteArray(QX4_XVFB_SIZE "x") + depth;
    // -displayfd lets the server pick a free display and tell us which.
    int fds[2];
    if (pipe(fds) != 0) return;
    server = fork();
    if (server == 0) {
      dup2(fds[1], 3);
      execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.constData(), "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (server < 0 || number.empty()) {
      unavailable = "Xvfb did not start";
      return;
    }
    const QString display = QStringLiteral(":") + QString::fromStdString(number);
    qputenv("DISPLAY", display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_SCALE_FACTOR");
    // Qt's own look whatever desktop this machine has.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
    app = std::make_unique<QApplication>(argc, argv);
    ViewFonts::RegisterApplicationFonts();
    unavailable.clear();
  }

  void TearDown() override {
    ViewFonts::RemoveApplicationFonts();
    app.reset();
    // With -1, kill would signal every process it may reach.
    if (server > 0) {
      kill(server, SIGTERM);
      waitpid(server, nullptr, 0);
    }
  }

 private:
  pid_t server = -1;
  int argc = 1;
  // QApplication keeps references to argc and argv, so they are members that outlive it.
  char name[16] = "test_view_xvfb";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
};

// GoogleTest owns and deletes the environment.
const testing::Environment* const registered = testing::AddGlobalTestEnvironment(new Xvfb);

}  // namespace

const std::string& XvfbEnvironment::Unavailable() {
  return unavailable;
}

bool XvfbEnvironment::Run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);  // DISPLAY names the private server
  return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QImage XvfbEnvironment::GrabScreen() {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("screen.png"));
  QProcess p;
  p.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
  // A null image tells ScreenShows to try again.
  if (!p.waitForFinished(10000) || p.exitCode() != 0) return QImage();
  return QImage(file).convertToFormat(QImage::Format_RGB32);
}

bool XvfbEnvironment::ScreenShows(const std::function<bool(const QImage&)>& seen) {
  const QDeadlineTimer deadline(kHangGuardMs);
  while (!deadline.hasExpired()) {
    QApplication::processEvents();
    const QImage screen = GrabScreen();
    if (!screen.isNull() && seen(screen)) return true;
  }
  return false;
}

}  // namespace qx4
