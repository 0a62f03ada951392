// The main window on a private X server against the simulated curtain: what
// File > Open loads reaches the screen, as another X client grabs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "DialogAnswers.h"
#include "PrivateUserFiles.h"
#include "SimOnLoopback.h"
#include "XvfbEnvironment.h"
#include "app/CHostDlg.h"
#include "sim/Simulator.h"
#include "view/ViewColours.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {
namespace {

using namespace HostDlgId;

// How long the X server and the loopback link may take before the test calls them hung.
constexpr int kHangGuardMs = 60000;

class MainWindowScreen : public testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbEnvironment::Unavailable().empty()) GTEST_SKIP() << XvfbEnvironment::Unavailable();
    ASSERT_TRUE(home.isValid());
    // The program's per-user files in a folder of the test's own, Qt's own file dialog.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    test::KeepUserFilesIn(home);
    // The browser engine refuses to run as root inside its sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    sim = std::make_unique<qx4sim::Simulator>(test::SimOnLoopback({}));
    ASSERT_TRUE(sim->Start()) << sim->Error();
    window = std::make_unique<CHostDlg>(QStringLiteral(QX4_PROGRAM_FOLDER));
    window->move(0, 0);
    window->show();
    ASSERT_TRUE(Eventually([&] { return window->isVisible(); }));
    qobject_cast<QComboBox*>(window->Control(kAddress))->setEditText(QStringLiteral("127.0.0.1"));
    auto* port = qobject_cast<QLineEdit*>(window->Control(kPort));
    port->setText(QString::number(sim->TcpPort()));
    emit port->textEdited(port->text());
  }
  void TearDown() override {
    if (window && window->State().connected) {
      answers.yes[QStringLiteral("Close configuration session?")] = false;
      Click(kConnect);
    }
    window.reset();
    if (sim) sim->Stop();
  }

  static bool Eventually(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(kHangGuardMs);
    while (!deadline.hasExpired()) {
      QApplication::processEvents();
      if (done()) return true;
    }
    return false;
  }

  void Click(int id) {
    answers.During([&] { qobject_cast<QPushButton*>(window->Control(id))->click(); });
    QApplication::processEvents();
  }
  void Command(int id, const QString& file) {
    answers.files = {file};
    answers.During([&] { window->Command(id)->trigger(); });
  }
  VirtualQX4Ctrl& View() const {
    return *qobject_cast<VirtualQX4Ctrl*>(window->Control(kDeviceView));
  }
  // The screen's pixel in the TEACH-IN column at beam k (0-based), the view scrolled to its top.
  QRgb ColumnAt(const QImage& screen, int k) const {
    const ViewRect& c = View().Layout().teachInColumn;
    const int pitch = View().State().Family().viewBeamPitch;
    const QPoint at = View().viewport()->mapToGlobal(QPoint(c.left + 10, c.bottom - 1 - pitch * k));
    return screen.pixel(at) | 0xFF000000u;
  }

  QTemporaryDir home;
  std::unique_ptr<qx4sim::Simulator> sim;
  std::unique_ptr<CHostDlg> window;
  test::DialogAnswers answers;
};

// The loaded TEACH-IN sections show in the view's column at once.
TEST_F(MainWindowScreen, OpenShowsTheLoadedSectionsInTheView) {
  Click(kConnect);
  ASSERT_TRUE(window->State().connected);
  Click(kConfigure);
  ASSERT_TRUE(window->State().configuring);
  const QRgb fill = ViewColours::TeachInFill | 0xFF000000u;
  constexpr int kMarked = 5;

  const DeviceState& state = window->Device().State();
  BeamArray mask{};
  for (int k = 0; k <= 2 * kMarked; ++k) state.SetBeam(k, mask, true);
  window->Device().SetTeachInMask(mask);
  const QString file = home.filePath("sections.QX4");
  Command(kFileSave, file);
  ASSERT_EQ(answers.chosen, QStringList{file});
  window->Device().SetTeachInMask(BeamArray{});
  View().RepaintAll();
  ASSERT_TRUE(XvfbEnvironment::ScreenShows([&](const QImage& s) {
    return ColumnAt(s, kMarked) == fill;
  })) << "the empty column never reached the screen";

  Command(kFileOpen, file);
  ASSERT_TRUE(state.IsBeamSet(kMarked, state.teachInMask));
  EXPECT_TRUE(XvfbEnvironment::ScreenShows([&](const QImage& s) {
    return ColumnAt(s, kMarked) != fill;
  })) << "the loaded sections never reached the screen";
}

// Destroyed by another X client, with no close request: the exit path runs as
// Exit's does, unasked, and the link to the curtain closes.
TEST_F(MainWindowScreen, AWindowDestroyedFromOutsideEndsAsExitDoes) {
  Click(kConnect);
  ASSERT_TRUE(window->State().connected);
  Click(kConfigure);
  ASSERT_TRUE(window->State().configuring);
  ASSERT_TRUE(Eventually([&] { return sim->HostConnected(); }));
  QSignalSpy closed(window.get(), &CHostDlg::Closed);
  ASSERT_TRUE(XvfbEnvironment::Run(QStringLiteral("xdotool"), {QStringLiteral("windowclose"),
                                                               QString::number(window->winId())}));
  EXPECT_TRUE(Eventually([&] { return closed.count() == 1; }));
  EXPECT_FALSE(window->State().connected);
  EXPECT_TRUE(Eventually([&] { return !sim->HostConnected(); }));
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join('/').toStdString();
}

}  // namespace
}  // namespace qx4
