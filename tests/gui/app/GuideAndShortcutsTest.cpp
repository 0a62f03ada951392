// Help > Guide in the program's own window, in the language of the settings,
// and the keys of the menu commands.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>

#include "WindowUnderTest.h"
#include "app/GuideWindow.h"
#include "history-view/CScanHistoryWnd.h"

namespace qx4 {
namespace {

using namespace HostDlgId;

// Drives the main window through keys and menu actions, then checks the box texts kept in
// answers.shown and the state of the windows. Settings and folders that decide the outcome are put
// in place before Open or StartAndOpen. A question missing from answers.yes is answered No and a
// file dialog without a waiting path is rejected, so a test lists only the answers that let an
// action through. No test here clears answers.shown, so an expected list covers each box since the
// test began.
class GuideAndShortcuts : public test::WindowUnderTest {};

TEST_F(GuideAndShortcuts, TheMenusShowTheirKeys) {
  Open();
  const struct {
    int command;
    const char* keys;
  } cases[] = {{kFileOpen, "Ctrl+O"}, {kFileSave, "Ctrl+S"}, {kFileExit, "Ctrl+Q"}, {kGuide, "F1"}};
  for (const auto& c : cases) {
    // toString gives the portable form by default, so the expected names hold whatever language
    // the keys are shown in.
    EXPECT_EQ(window->Command(c.command)->shortcut().toString(), QString::fromLatin1(c.keys))
        << c.keys;
  }
}

TEST_F(GuideAndShortcuts, F1ShowsTheGuideOfTheSettingsLanguageInsideTheProgram) {
  // Stored before Open so that the window starts with it; 12 is French, hence QX4LANHostFra.pdf
  // below.
  QSettings().setValue(QStringLiteral("Settings/Language/LangID"), 12);
  Open();
  Key(Qt::Key_F1);
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join('/').toStdString();
  GuideWindow* guide = window->Guide();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->isVisible());
  EXPECT_EQ(QFileInfo(guide->FilePath()).fileName(), QStringLiteral("QX4LANHostFra.pdf"));
  // The folder is checked as well as the name, since a guide of the same name may lie in another
  // searched folder.
  EXPECT_EQ(QFileInfo(guide->FilePath()).absolutePath(),
            QFileInfo(QStringLiteral(QX4_PROGRAM_FOLDER)).absoluteFilePath());
  EXPECT_GT(guide->Document().pageCount(), 0);
}

TEST_F(GuideAndShortcuts, AGuideThatIsNowhereGivesCantOpenFile) {
  QTemporaryDir program;
  QTemporaryDir current;
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(current.path()));
  Open(program.path());
  // The failure message is modal, so the trigger runs inside During, which presses OK; otherwise
  // the call would wait for a user.
  answers.During([&] { window->Command(kGuide)->trigger(); });
  // The current folder belongs to the whole process, so it is restored before the checks.
  QDir::setCurrent(before);
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("Can't open file!")});
  EXPECT_TRUE(window->Guide() == nullptr || !window->Guide()->isVisible());
}

TEST_F(GuideAndShortcuts, OpenAndSaveKeysActOnlyWhereTheCommandsAreEnabled) {
  StartAndOpen();
  Key(Qt::CTRL | Qt::Key_O);
  Key(Qt::CTRL | Qt::Key_S);
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join('/').toStdString();
  Connect();
  Configure();
  Key(Qt::CTRL | Qt::Key_O);
  Key(Qt::CTRL | Qt::Key_S);
  // Each dialog is cancelled.
  EXPECT_EQ(answers.shown,
            QStringList({QStringLiteral("file dialog"), QStringLiteral("file dialog")}));
}

TEST_F(GuideAndShortcuts, CtrlQRunsTheExitPathWithItsQuestion) {
  StartAndOpen();
  Connect();
  Key(Qt::CTRL | Qt::Key_Q);  // answered No
  // This press adds one question; the second press below would add the same text again.
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("Close connection and exit?")});
  EXPECT_TRUE(window->isVisible());
  answers.yes[QStringLiteral("Close connection and exit?")] = true;
  Key(Qt::CTRL | Qt::Key_Q);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->State().connected);
}

// In the scan history window, which has no menu, F1 and Ctrl+Q do what they
// do in the main window.
TEST_F(GuideAndShortcuts, F1AndCtrlQActFromTheScanHistoryWindow) {
  StartAndOpen();
  Connect();
  window->findChild<QAction*>(QStringLiteral("scanHistory"))->trigger();
  auto* history = window->findChild<CScanHistoryWnd*>();
  ASSERT_NE(history, nullptr);
  // A failed ASSERT in this lambda leaves only the lambda, not the test. The history window must
  // be active before the key is sent, because shortcuts depend on the active window.
  const auto keyInHistory = [&](QKeyCombination key) {
    history->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(history));
    answers.During([&] {
      QTest::keyClick(history, key.key(), key.keyboardModifiers());
      Idle();
    });
  };
  keyInHistory(Qt::Key_F1);
  ASSERT_NE(window->Guide(), nullptr);
  EXPECT_TRUE(window->Guide()->isVisible());
  window->Guide()->close();
  answers.yes[QStringLiteral("Close connection and exit?")] = true;
  keyInHistory(Qt::CTRL | Qt::Key_Q);
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("Close connection and exit?")});
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->State().connected);
}

}  // namespace
}  // namespace qx4
