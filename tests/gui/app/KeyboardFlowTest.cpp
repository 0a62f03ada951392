// The whole flow from the keyboard alone, on a real X server, read back the
// way a screen reader reads it: every step finds its control by the accessible
// name of what has the focus, works it with keys, and checks the name and the
// state that the accessibility tree then reports.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "PrivateUserFiles.h"
#include "SimOnLoopback.h"
#include "XvfbEnvironment.h"
#include "app/CHostDlg.h"
#include "sim/Simulator.h"

namespace qx4 {
namespace {

constexpr int kMostTabs = 80;  // more than the window has controls

class KeyboardFlow : public testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbEnvironment::Unavailable().empty()) GTEST_SKIP() << XvfbEnvironment::Unavailable();
    ASSERT_TRUE(home.isValid());
    test::KeepUserFilesIn(home);
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The private X server has no GPU to hand the engine.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QSettings().clear();

    qx4sim::Options o;
    o.rate = 50;
    sim = std::make_unique<qx4sim::Simulator>(test::SimOnLoopback(o));
    ASSERT_TRUE(sim->Start()) << sim->Error();
    window = std::make_unique<CHostDlg>(QStringLiteral(QX4_PROGRAM_FOLDER));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Idle();
    // A question is answered as a user answers it: Tab to the button, then Space.
    QObject::connect(
        qApp, &QApplication::focusChanged, window.get(), [this](QWidget*, QWidget* now) {
          QPointer<QMessageBox> box =
              now != nullptr ? qobject_cast<QMessageBox*>(now->window()) : nullptr;
          if (box.isNull() || asked.contains(box->text())) return;
          asked << box->text();
          QMetaObject::invokeMethod(
              box.data(),
              [box] {
                QAbstractButton* answer = box->button(QMessageBox::Yes);
                if (answer == nullptr) answer = box->button(QMessageBox::Ok);
                for (int i = 0; i < kMostTabs && QApplication::focusWidget() != answer; ++i)
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClick(answer, Qt::Key_Space);
              },
              Qt::QueuedConnection);
        });
  }

  static void Idle() { QCoreApplication::processEvents(QEventLoop::AllEvents, kIdleBoundMs); }
  static constexpr int kIdleBoundMs = 60000;

  static QWidget* Focus() { return QApplication::focusWidget(); }
  static QAccessibleInterface* Face(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
  static std::string NameOf(QObject* o) {
    QAccessibleInterface* face = o != nullptr ? Face(o) : nullptr;
    return face != nullptr ? face->text(QAccessible::Name).toStdString() : std::string();
  }
  std::string FocusName() const { return NameOf(Focus()); }

  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // An open menu takes the keys, as the window system hands them to it.
    QWidget* to = QApplication::activePopupWidget();
    if (to == nullptr) to = Focus() != nullptr ? Focus() : window.get();
    QTest::keyClick(to, key, modifiers);
    Idle();
  }
  void Type(const QString& text) {
    QTest::keyClicks(Focus(), text);
    Idle();
  }
  // Tab (forwards) until the control named `name` has the focus.
  bool TabTo(const std::string& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < kMostTabs; ++i) {
      if (FocusName() == name) return true;
      Press(Qt::Key_Tab, modifiers);
    }
    return FocusName() == name;
  }
  std::string ViewValue() const {
    return Face(window->Control(HostDlgId::kDeviceView))->text(QAccessible::Value).toStdString();
  }

  QTemporaryDir home;
  std::unique_ptr<qx4sim::Simulator> sim;
  std::unique_ptr<CHostDlg> window;
  QStringList asked;
};

TEST_F(KeyboardFlow, ConnectConfigureUploadEndDisconnectBrowseAndExit) {
  EXPECT_EQ(FocusName(), "Connect") << "the focus starts on Connect";
  EXPECT_EQ(ViewValue(), "Off line");

  ASSERT_TRUE(TabTo("Port"));
  Press(Qt::Key_A, Qt::ControlModifier);
  Type(QString::number(sim->TcpPort()));
  EXPECT_EQ(Face(Focus())->text(QAccessible::Value), QString::number(sim->TcpPort()));

  ASSERT_TRUE(TabTo("Connect"));
  Press(Qt::Key_Space);
  ASSERT_TRUE(window->State().connected);
  EXPECT_EQ(FocusName(), "Disconnect");
  EXPECT_EQ(ViewValue(), "On line");

  ASSERT_TRUE(TabTo("Configure"));
  Press(Qt::Key_Space);
  ASSERT_TRUE(window->State().configuring);
  EXPECT_EQ(FocusName(), "End");
  EXPECT_EQ(ViewValue(), "Configuring");

  ASSERT_TRUE(TabTo("Output delay (ms)"));
  EXPECT_FALSE(Face(Focus())->state().disabled);
  Press(Qt::Key_A, Qt::ControlModifier);
  Type(QStringLiteral("42"));
  EXPECT_EQ(Face(Focus())->text(QAccessible::Value), "42");

  ASSERT_TRUE(TabTo("Upload"));
  Press(Qt::Key_Space);
  EXPECT_EQ(window->Device().State().configRecord[6], 42) << "the curtain's record took the delay";

  ASSERT_TRUE(TabTo("End"));
  Press(Qt::Key_Space);
  EXPECT_TRUE(asked.contains(QStringLiteral("Close configuration session?")));
  ASSERT_FALSE(window->State().configuring);
  EXPECT_EQ(FocusName(), "Configure");
  EXPECT_EQ(ViewValue(), "On line");

  ASSERT_TRUE(TabTo("Disconnect"));
  Press(Qt::Key_Space);
  ASSERT_FALSE(window->State().connected);
  EXPECT_EQ(FocusName(), "Connect");
  EXPECT_EQ(ViewValue(), "Off line");

  // The tab strip, and through it the browser pane.
  QWidget* strip = window->Control(HostDlgId::kTabs);
  ASSERT_TRUE(TabTo(NameOf(strip)));
  Press(Qt::Key_Right);
  // The browser engine's first start takes the X input focus from a window
  // manager-less display; a desktop's window manager gives it back, as here.
  if (QApplication::activeWindow() != window.get()) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  EXPECT_EQ(Focus(), strip);
  QAccessibleInterface* tabs = Face(strip);
  ASSERT_EQ(tabs->childCount(), 2);
  EXPECT_EQ(tabs->child(1)->text(QAccessible::Name), "Configuration");
  EXPECT_TRUE(tabs->child(1)->state().selected);
  EXPECT_TRUE(tabs->child(1)->state().focused);
  QWidget* browser = window->Control(HostDlgId::kBrowser);
  EXPECT_TRUE(browser->isVisible());
  EXPECT_FALSE(window->Control(HostDlgId::kDeviceView)->isVisible());
  bool inBrowser = false;
  for (int i = 0; i < kMostTabs && !inBrowser; ++i) {
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    inBrowser = Focus() != nullptr && browser->isAncestorOf(Focus());
  }
  EXPECT_TRUE(inBrowser) << "the browser pane is reached with the keyboard";

  // Exit through the drawn menu: F10, then up to its last item.
  Press(Qt::Key_F10);
  auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(NameOf(file), "File");
  Press(Qt::Key_Up);
  ASSERT_NE(file->activeAction(), nullptr);
  EXPECT_EQ(file->activeAction()->text().remove(QLatin1Char('&')).toStdString(), "Exit");
  Press(Qt::Key_Return);
  EXPECT_FALSE(window->isVisible()) << "Exit off line ends at once";
}

}  // namespace
}  // namespace qx4

// Under AddressSanitizer only: on a real X server the browser engine loads the
// display's GL driver and unloads it before exit, so the few blocks it keeps
// have stacks in no module and no suppression can name them. Every other check
// of the sanitizer stays on for this flow.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_options() {
  return "detect_leaks=0";
}
#endif
