// The main window end to end, offscreen, against the simulated curtain on a
// loopback port: what is enabled when, the keyboard's Enter rules, the tabs,
// resizing, a whole configuration session checked in the simulator's byte log,
// and the configuration files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <memory>

#include "BlackHole.h"
#include "DialogAnswers.h"
#include "FrameLetters.h"
#include "SimOnLoopback.h"
#include "SpinUntil.h"
#include "WindowUnderTest.h"
#include "app/CHostDlg.h"
#include "app/CWebBrowser2.h"
#include "app/ConfigFileIo.h"
#include "app/ResizeRules.h"
#include "controls/CCustomTabCtrl.h"
#include "controls/DialogUnits.h"
#include "device/StringTable.h"
#include "history-view/CScanHistoryWnd.h"
#include "pages/CSheets.h"
#include "record/PageIds.h"
#include "sim/Simulator.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {
namespace {

using namespace HostDlgId;

const QString kCloseAndExit = QStringLiteral("Close connection and exit?");
const QString kCloseSession = QStringLiteral("Close configuration session?");

// Adds the view, the remote page's controls, a way to type a port and a way to read the
// simulator's log to the shared window fixture. The helpers use the window or the simulator
// directly, so a test calls Open() or StartAndOpen() before them.
class MainWindow : public test::WindowUnderTest {
 protected:
  VirtualQX4Ctrl* View() const { return qobject_cast<VirtualQX4Ctrl*>(Control(kDeviceView)); }
  QWidget* PageControl(int id) const { return window->Sheet().RemotePage().Control(id); }

  // Sends real key presses, so the field emits textEdited by itself, once per key. Selecting
  // everything first makes the new digits replace the old ones. Empty text needs the Delete key,
  // because keyClicks with nothing to type would leave the old port standing.
  void TypePort(const QString& text) {
    Port()->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(Port(), Qt::Key_Delete);
    } else {
      QTest::keyClicks(Port(), text);
    }
  }
  // Gives the frame letters the simulator logged from byte offset from onwards. The caller takes
  // ReceivedBytes().size() just before the action, so frames from earlier steps stay out of the
  // result.
  std::string SentSince(std::size_t from) const {
    return test::FrameLetters(sim->ReceivedBytes(), from);
  }
};

TEST_F(MainWindow, StartsOffLineWithOnlyTheConnectionControlsUsable) {
  Open();
  EXPECT_EQ(window->windowTitle(), "QX4LAN Host");
  EXPECT_EQ(Port()->text(), "36910");
  EXPECT_EQ(window->focusWidget(), Control(kConnect));
  EXPECT_EQ(window->findChild<CCustomTabCtrl*>()->GetCurSel(), 0);
  EXPECT_TRUE(View()->isVisible());
  for (int id : {kAddress, kPort, kDiscover, kResolve, kConnect, kExit})
    EXPECT_TRUE(Control(id)->isEnabled()) << id;
  for (int id : {kConfigure, kDownload, kUpload}) EXPECT_FALSE(Control(id)->isEnabled()) << id;
  for (int id : {kFileOpen, kFileSave}) EXPECT_FALSE(window->Command(id)->isEnabled()) << id;
  for (int id : {PageId::kSoftware, PageId::kHardware, PageId::kDelay, PageId::kShortProtocol,
                 PageId::kOutputHold, PageId::kStopToggle, PageId::kRestore, PageId::kRequest})
    EXPECT_FALSE(PageControl(id)->isEnabled()) << id;
  // The sheet sits where the hidden frame 1001 is.
  EXPECT_EQ(window->Sheet().geometry(), Control(kSheetFrame)->geometry());
  // The window's own controls: the children of its layout.
  const QWidget* layout = Control(kDeviceView)->parentWidget();
  // The parent check leaves out widgets nested inside other controls, which findChildren returns
  // as well because it searches the whole tree.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isVisible() && w->focusPolicy() != Qt::NoFocus && w->parentWidget() == layout) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
  }
}

TEST_F(MainWindow, EnterInTheAddressBoxConnectsAndElsewhereActsOnExit) {
  StartAndOpen();
  Address()->setFocus();
  // The wait stays inside During, so a dialog that comes up while the connection is being made
  // still gets its answer.
  answers.During([&] {
    QTest::keyClick(Address(), Qt::Key_Return);
    SpinUntil([&] { return window->State().connected; });
  });
  ASSERT_TRUE(window->State().connected);
  EXPECT_EQ(window->focusWidget(), Control(kConnect));
  EXPECT_EQ(Button(kConnect)->text(), "Disco&nnect");
  Idle();
  for (int id : {kAddress, kPort, kDiscover, kResolve}) EXPECT_FALSE(Control(id)->isEnabled());

  // Enter anywhere but on a push button acts on Exit: connected, it asks first; No stays.
  View()->setFocus();
  // Nothing is set in answers.yes for this question yet, and a question without an entry is
  // answered No. The same key press below, with the entry set, closes the window.
  answers.During([&] { QTest::keyClick(View(), Qt::Key_Return); });
  EXPECT_EQ(answers.shown, QStringList{kCloseAndExit});
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->State().connected);

  answers.yes[kCloseAndExit] = true;
  answers.During([&] { QTest::keyClick(View(), Qt::Key_Return); });
  EXPECT_FALSE(window->isVisible());
  // The simulator learns of the closed link over the socket, some time after the window is gone,
  // so this has to wait and not look once.
  EXPECT_TRUE(SpinUntil([&] { return !sim->HostConnected(); }));
  // The exit path saved the settings, the baud rate of the closed connection included.
  EXPECT_EQ(QSettings().value("Settings/Serial Communication/Baud Rate").toInt(), 9600);
  EXPECT_EQ(QSettings().value("Settings/Language/LangID").toInt(), 9);
}

// The settings are cleared and a window opened for each route, so a port value found afterwards
// was written during that route and not left by the one before. The routes take the window as a
// parameter because it differs from pass to pass.
TEST_F(MainWindow, EveryExitRouteOffLineClosesAtOnceAndSavesTheSettings) {
  const std::vector<std::pair<const char*, std::function<void(CHostDlg&)>>> routes = {
      {"Exit button", [](CHostDlg& w) { qobject_cast<QPushButton*>(w.Control(kExit))->click(); }},
      {"Escape", [](CHostDlg& w) { QTest::keyClick(w.Control(kConnect), Qt::Key_Escape); }},
      {"Enter in the Port field",
       [](CHostDlg& w) {
         w.Control(kPort)->setFocus();
         QTest::keyClick(w.Control(kPort), Qt::Key_Enter);
       }},
      {"File > Exit", [](CHostDlg& w) { w.Command(kFileExit)->trigger(); }},
      {"closing the window", [](CHostDlg& w) { w.close(); }},
  };
  for (const auto& [name, route] : routes) {
    QSettings().clear();
    answers.shown.clear();
    Open();
    answers.During([&] { route(*window); });
    EXPECT_TRUE(answers.shown.isEmpty()) << name << " " << answers.shown.join("/").toStdString();
    EXPECT_FALSE(window->isVisible()) << name;
    EXPECT_EQ(QSettings().value("Settings/Serial Communication/Port").toString(), "COM1") << name;
  }
}

TEST_F(MainWindow, ThePortFieldTakesOnlyPortNumbers) {
  StartAndOpen();
  const int simPort = sim->TcpPort();
  struct Case {
    const char* typed;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {"", "Please enter an integer."},
      {"99999", "Please enter an integer between 1 and 65535."},
      {"65536", "Please enter an integer between 1 and 65535."},
  };
  for (const Case& c : cases) {
    answers.shown.clear();
    // The refused text goes in whole, with textEdited emitted by hand because setText does not
    // emit it. Typed key by key, 99999 would pass through 9, 99, 999 and 9999, all valid ports,
    // and tcpPort would no longer equal the simulator's port.
    answers.During([&] {
      Port()->setText(QString::fromLatin1(c.typed));
      emit Port()->textEdited(Port()->text());
    });
    EXPECT_EQ(answers.shown, QStringList{QString::fromLatin1(c.message)}) << c.typed;
    EXPECT_EQ(window->State().tcpPort, simPort) << c.typed;
    EXPECT_EQ(window->focusWidget(), Port()) << c.typed;
  }
  TypePort(QStringLiteral("65535"));
  EXPECT_EQ(window->State().tcpPort, 65535);
  // The upper limit was accepted just above and is now the port in use, so the simulator's port
  // has to be typed back before Connect.
  TypePort(QString::number(simPort));
  // 99999 was refused, so Connect reaches the last valid port, not 99999 cut to 16 bits.
  Connect();
  EXPECT_TRUE(sim->HostConnected());
}

TEST_F(MainWindow, TheConfigurationTabShowsTheBrowserWhileTheConnectionGoesOn) {
  StartAndOpen();
  Connect();
  auto* tabs = window->findChild<CCustomTabCtrl*>();
  auto* browser = window->findChild<CWebBrowser2*>();
  // Walks along the middle of the tab bar until HitTest reports the wanted tab, then steps two
  // pixels in from its left edge. If no tab matches, the null point makes QTest click the centre
  // of the bar, and the GetCurSel checks after the clicks decide.
  auto pointOn = [tabs](int tab) {
    for (int x = 0; x < tabs->width(); ++x) {
      if (tabs->HitTest(QPoint(x, tabs->height() / 2)) == tab)
        return QPoint(x + 2, tabs->height() / 2);
    }
    return QPoint();
  };
  QTest::mouseClick(tabs, Qt::LeftButton, {}, pointOn(1));
  ASSERT_EQ(tabs->GetCurSel(), 1);
  EXPECT_FALSE(View()->isVisible());
  EXPECT_TRUE(browser->isVisible());
  EXPECT_EQ(browser->geometry(), View()->geometry());
  // The measured text is read while the view is hidden. A later change in it shows that data from
  // the curtain is still being handled behind the browser.
  const QString before = View()->MeasureText(0);
  EXPECT_TRUE(SpinUntil([&] { return View()->MeasureText(0) != before; }));
  EXPECT_TRUE(window->State().connected);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, pointOn(0));
  EXPECT_EQ(tabs->GetCurSel(), 0);
  EXPECT_TRUE(View()->isVisible());
}

TEST_F(MainWindow, ResizingGrowsTheViewAndMovesTheControlsByTheChange) {
  Open();
  const QSize start = window->size();
  // The starting size is also the smallest size, cut down to the work area where the screen is
  // smaller than the window.
  EXPECT_EQ(window->minimumSize(),
            start.boundedTo(QGuiApplication::primaryScreen()->availableSize()));
  std::map<int, QRect> before;
  for (int id : {kDeviceView, kBrowser, kTabs, kConnect, kExit, kAddress, kConfigure, kSheetFrame})
    before[id] = Control(id)->geometry();
  const QRect sheet = window->Sheet().geometry();
  const int dx = 120, dy = 60;
  window->resize(start + QSize(dx, dy));
  Idle();
  // adjusted with zeros first moves just the right and bottom edges, so the view grows by 120 by
  // 60 pixels and its top left corner stays. The browser follows the same rule because it takes
  // the view's place on the other tab.
  EXPECT_EQ(Control(kDeviceView)->geometry(), before[kDeviceView].adjusted(0, 0, dx, dy));
  EXPECT_EQ(Control(kBrowser)->geometry(), before[kBrowser].adjusted(0, 0, dx, dy));
  // The tab bar lies under the view: it moves down by 60 and widens by 120, but keeps its height.
  EXPECT_EQ(Control(kTabs)->geometry(), before[kTabs].translated(0, dy).adjusted(0, 0, dx, 0));
  // The controls at the lower right move by both changes and keep their size. The sheet and its
  // buttons, checked next, stay at the top and move right by dx alone.
  for (int id : {kConnect, kExit, kAddress})
    EXPECT_EQ(Control(id)->geometry(), before[id].translated(dx, dy)) << id;
  for (int id : {kConfigure, kSheetFrame})
    EXPECT_EQ(Control(id)->geometry(), before[id].translated(dx, 0)) << id;
  EXPECT_EQ(window->Sheet().geometry(), sheet.translated(dx, 0));

  // Minimising and restoring stores nothing: back at the start size, all is as before.
  window->showMinimized();
  window->showNormal();
  window->resize(start);
  Idle();
  // Comparing with the first geometries catches rounding or drift that would add up over several
  // resizes, and any layout worked out from the minimised size.
  for (const auto& [id, rect] : before) EXPECT_EQ(Control(id)->geometry(), rect) << id;
}

TEST_F(MainWindow, AWindowThatDoesNotFitTheWorkAreaAtStartCannotBeMaximised) {
  const QSize area(800, 560);
  struct Case {
    QSize window;
    bool keeps;
  };
  // Both sides must fit, and an exact fit counts: 800x560 passes, while 801x560 and 800x561 fail.
  // 200x900 fails on its height alone, however narrow it is.
  const Case cases[] = {
      {area, true},
      {area - QSize(1, 1), true},
      {area + QSize(1, 0), false},
      {area + QSize(0, 1), false},
      {QSize(200, 900), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeepsMaximizeBox(c.window, area), c.keeps)
        << c.window.width() << "x" << c.window.height();

  // The window on a screen too small for it: SmallScreenTest, on a real one.
}

// On a screen larger than the window, the window is the template with the
// frame's bars around it, as it always was: nothing scrolls.
TEST_F(MainWindow, OnALargeScreenTheControlsStandWhereTheTemplatePutsThem) {
  Open();
  ASSERT_TRUE(KeepsMaximizeBox(window->size(), window->screen()->availableSize()));
  EXPECT_TRUE(window->HasMaximizeBox());
  // The template's 510 by 370 dialog units become pixels first, and the header and footer are
  // added in pixels. They add height but no width.
  EXPECT_EQ(window->size(),
            DialogUnits::ToPixels(510, 370) +
                QSize(0, CSkinnedFrame::kHeaderHeight + CSkinnedFrame::kFooterHeight));
  for (auto* bar : window->findChildren<QScrollBar*>())
    EXPECT_FALSE(bar->isVisible()) << "a scroll bar shows on a screen the window fits";
  struct Case {
    int id, x, y, width, height;
  };
  const Case cases[] = {
      {kDeviceView, 7, 5, 284, 346},    {kTabs, 7, 351, 284, 12},
      {kSheetFrame, 299, 0, 204, 288},  {kConfigure, 305, 287, 64, 20},
      {kDownload, 369, 287, 64, 20},    {kUpload, 433, 287, 64, 20},
      {kStartGroup, 300, 321, 151, 42}, {kIpLabel, 306, 333, 20, 8},
      {kResolve, 433, 330, 12, 12},     {kPortLabel, 305, 348, 20, 8},
      {kPort, 329, 346, 28, 12},        {kDiscover, 362, 346, 40, 12},
      {kConnect, 405, 346, 40, 12},     {kExit, 457, 334, 40, 20},
  };
  for (const Case& c : cases) {
    QWidget* control = Control(c.id);
    // A control's own geometry is relative to its parent, so its corner is mapped to the window.
    // The expected rectangle is shifted down by the header because the template's origin lies just
    // below it.
    const QRect inWindow(control->mapTo(window.get(), QPoint(0, 0)), control->size());
    EXPECT_EQ(inWindow, DialogUnits::ToPixels(c.x, c.y, c.width, c.height)
                            .translated(0, CSkinnedFrame::kHeaderHeight))
        << c.id;
  }
  // The address box is one line high; its template height is its list's.
  EXPECT_EQ(
      Address()->mapTo(window.get(), QPoint(0, 0)),
      DialogUnits::ToPixels(329, 330, 103, 60).topLeft() + QPoint(0, CSkinnedFrame::kHeaderHeight));
}

TEST_F(MainWindow, RequestFollowsTheDipSwitchAndTheSendingModeOutsideASession) {
  qx4sim::Options o;
  // Byte 4 holds the sending mode, here 2, and byte 6 the delay, here 100.
  o.record = {1, 3, 1, 0, 2, 0, 100};  // "Send On Request"
  o.dipSwitches = 0x80;
  StartAndOpen(o);
  Connect();
  EXPECT_TRUE(PageControl(PageId::kRequest)->isEnabled());
  Configure();
  EXPECT_FALSE(PageControl(PageId::kRequest)->isEnabled());
  // Without this Yes the question would be answered No and the session would go on, so the
  // assertion after the click would fail.
  answers.yes[kCloseSession] = true;
  Click(kConfigure);
  ASSERT_FALSE(window->State().configuring);
  EXPECT_TRUE(PageControl(PageId::kRequest)->isEnabled());
  // The next data message brings the switch out of remote programming.
  sim->SetDipSwitches(0x00);
  qobject_cast<QAbstractButton*>(PageControl(PageId::kRequest))->click();
  EXPECT_TRUE(SpinUntil([&] {
    Idle();
    return !PageControl(PageId::kRequest)->isEnabled();
  }));
}

TEST_F(MainWindow, ASessionEditsUploadsEndsAndDisconnects) {
  StartAndOpen();
  Connect();
  Configure();
  for (int id : {kDownload, kUpload, kConfigure}) EXPECT_TRUE(Control(id)->isEnabled()) << id;
  for (int id : {kFileOpen, kFileSave}) EXPECT_TRUE(window->Command(id)->isEnabled()) << id;
  EXPECT_TRUE(PageControl(PageId::kDelay)->isEnabled());
  EXPECT_EQ(Button(kConfigure)->text(), "&End");

  // "Send On Request" is byte 4 of the record.
  QTest::mouseClick(PageControl(PageId::kOnRequest), Qt::LeftButton, {}, QPoint(5, 5));
  answers.yes[QString::fromStdString(LoadText(StringId::ScanCycleExceeded))] = true;
  // Marks the end of the log before the click, so that SentSince shows the frames of this upload
  // alone. The mark is taken again before the download and before the end of the session for the
  // same reason.
  std::size_t mark = sim->ReceivedBytes().size();
  Click(kUpload);
  EXPECT_EQ(SentSince(mark), "H");
  // The letter shows that an upload was sent; the simulator's own record shows that the edit made
  // on the page was in it.
  EXPECT_EQ(sim->Record()[4], 2);

  // The TEACH-IN page's Download reads the mask alone.
  window->Sheet().setCurrentIndex(1);
  mark = sim->ReceivedBytes().size();
  Click(kDownload);
  EXPECT_EQ(SentSince(mark), "I");

  answers.yes[kCloseSession] = true;
  mark = sim->ReceivedBytes().size();
  Click(kConfigure);
  EXPECT_FALSE(window->State().configuring);
  EXPECT_EQ(SentSince(mark), "E");
  EXPECT_EQ(answers.shown.last(), kCloseSession);
  Click(kConnect);
  EXPECT_FALSE(window->State().connected);
  EXPECT_EQ(Button(kConnect)->text(), "Co&nnect");
  EXPECT_TRUE(SpinUntil([&] { return !sim->HostConnected(); }));
  EXPECT_TRUE(Control(kPort)->isEnabled());
}

// Restore puts the default record on the page and clears the TEACH-IN mask,
// both unsent until an upload.
TEST_F(MainWindow, RestoreTakesTheDefaultRecordAndAnEmptyMask) {
  StartAndOpen();
  Connect();
  Configure();
  BeamArray mask{};
  mask[0] = 0x0F;
  window->Device().SetTeachInMask(mask);
  // These values differ from the default record in every byte but byte 3, and the mask set above
  // is not empty, so a Restore that left something behind would show.
  window->Device().SetConfigRecord({0, 1, 4, 0, 2, 0x40, 7});
  // Taken after both Set calls, so that only traffic caused by Restore itself is counted.
  const std::size_t mark = sim->ReceivedBytes().size();
  QTest::mouseClick(PageControl(PageId::kRestore), Qt::LeftButton);
  Idle();
  const DeviceState& s = window->Device().State();
  EXPECT_EQ(s.configRecord, (ConfigRecord{1, 3, 1, 0, 0, 0, 100}));
  EXPECT_EQ(s.teachInMask, BeamArray{});
  EXPECT_EQ(qobject_cast<QLineEdit*>(PageControl(PageId::kDelay))->text(), "100");
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(PageControl(PageId::kSoftware))->isChecked());
  EXPECT_EQ(SentSince(mark), "");
}

// From the File menu, beside the main window and not modal; it records from
// the connect on, window or not.
TEST_F(MainWindow, ScanHistoryOpensFromTheMenuAndShowsWhatCame) {
  StartAndOpen();
  Connect();
  ASSERT_TRUE(window->State().connected);
  // A reading other than 000 means that data has arrived before the history window exists. The
  // count checked at the end can therefore include arrays recorded without the window.
  ASSERT_TRUE(SpinUntil([&] { return View()->MeasureText(0) != QStringLiteral("000"); }));
  auto* item = window->findChild<QAction*>(QStringLiteral("scanHistory"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  auto* history = window->findChild<CScanHistoryWnd*>();
  ASSERT_NE(history, nullptr);
  EXPECT_TRUE(history->isVisible());
  EXPECT_TRUE(history->isWindow());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(history->StatisticsText().startsWith(QStringLiteral("Arrays: 0\n")))
      << history->StatisticsText().toStdString();
}

// An adapter that vanished: the wait for the connection ends with Escape on its
// popup, or with its Cancel button, and the window stays off line.
TEST_F(MainWindow, AConnectThatHangsEndsAtTheWaitPopup) {
  test::BlackHole hole;
  Open();
  Address()->setEditText(QStringLiteral("127.0.0.1"));
  TypePort(QString::number(hole.Port()));
  // Both rounds use the same window, so the second also shows that a connect given up once can be
  // started again and given up in the other way.
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    int presses = 0;
    QTimer user;
    // Click does not return while the popup waits, so the user's part is played by a timer that
    // fires inside the popup's event loop. It looks at the object name first, to leave other modal
    // dialogs to the answers helper.
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* popup = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (popup == nullptr || popup->objectName() != "waitPopup") return;
      ++presses;
      if (escape) {
        QTest::keyClick(popup, Qt::Key_Escape);
      } else {
        popup->findChild<QPushButton*>("waitCancel")->click();
      }
    });
    user.start(10);
    Click(kConnect);
    user.stop();
    // The timer fires every 10 ms, so a popup that survived its first press would be pressed again
    // and the count would go past one.
    EXPECT_EQ(presses, 1) << "one press ends the wait";
    EXPECT_FALSE(answers.shown.contains("Communication error!")) << "the user ended it";
    EXPECT_FALSE(window->State().connected);
    EXPECT_FALSE(window->Device().Link().IsOpen());
    EXPECT_EQ(Button(kConnect)->text(), "Co&nnect");
  }
}

// Starts each test connected and inside a configuration session, where File > Open and File > Save
// are enabled. The folder is checked first, because the tests build their file names from it.
class MainWindowFiles : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    ASSERT_TRUE(folder.isValid());
    StartAndOpen();
    Connect();
    Configure();
  }
  void Save(const QString& chosen) {
    answers.files = {chosen};
    answers.During([&] { window->Command(kFileSave)->trigger(); });
  }
  void Load(const QString& chosen) {
    answers.files = {chosen};
    answers.During([&] { window->Command(kFileOpen)->trigger(); });
  }
  // A file that is missing or cannot be opened gives an empty array, the same as an empty file.
  // Tests use this to show that a name was not created.
  QByteArray Bytes(const QString& name) const {
    QFile f(folder.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir folder;
};

TEST_F(MainWindowFiles, SaveWritesTheDeviceRecordAndOpenBringsItBack) {
  ConfigRecord record = window->Device().State().configRecord;
  record[RecordByte::kDelay] = 42;
  window->Device().SetConfigRecord(record);
  // An edit not uploaded is not in the file.
  qobject_cast<QLineEdit*>(PageControl(PageId::kDelay))->setText(QStringLiteral("77"));
  // The chosen .txt ending is replaced, so the file to look for is settings.QX4. The 76 bytes are
  // 17 of header, 4 for the beams per segment, 7 of record and 48 of mask.
  Save(folder.filePath("settings.txt"));
  const QByteArray file = Bytes("settings.QX4");
  ASSERT_EQ(file.size(), 76);
  // The tag takes 2 bytes, the schema 2, the name's length 2 (0x0B is 11) and the name 11,
  // together 17. The length is passed because the bytes contain zeros. The literal is split
  // because the C of the name would otherwise be read as another hex digit of \x00.
  EXPECT_EQ(file.left(17), QByteArray("\xFF\xFF\x04\x00\x0B\x00"
                                      "CVirtualQX4",
                                      17));
  // The record starts at byte 21, after the 17 header bytes and the 4 of the beam count. The delay
  // is its byte 6, so it stands at offset 27.
  EXPECT_EQ(static_cast<std::uint8_t>(file[21 + 6]), 42);
  EXPECT_EQ(window->Device().State().configRecord[RecordByte::kDelay], 42)
      << "the page's edit stays unsent";

  // The device is moved away from the saved value first, so the 42 found after loading can only
  // have come from the file.
  record[RecordByte::kDelay] = 7;
  window->Device().SetConfigRecord(record);
  Load(folder.filePath("settings.QX4"));
  EXPECT_EQ(answers.shown, (QStringList{"file dialog", "file dialog"}));
  // The first dialog opens in the program's folder, the next in the folder last chosen.
  EXPECT_EQ(answers.folders, (QStringList{QDir(QX4_PROGRAM_FOLDER).absolutePath(),
                                          QDir(folder.path()).absolutePath()}));
  EXPECT_EQ(window->Device().State().configRecord[RecordByte::kDelay], 42);
  EXPECT_EQ(qobject_cast<QLineEdit*>(PageControl(PageId::kDelay))->text(), "42");
}

TEST_F(MainWindowFiles, ALowerCaseExtensionIsKeptAndARenamedTargetIsAskedAbout) {
  Save(folder.filePath("mixed.Qx4"));
  EXPECT_EQ(Bytes("mixed.Qx4").size(), 76);
  // Holds on a file system that tells upper from lower case; elsewhere both names would reach the
  // same file.
  EXPECT_TRUE(Bytes("mixed.QX4").isEmpty());
  Load(folder.filePath("mixed.Qx4"));
  EXPECT_FALSE(answers.shown.contains("Can't open file!"));

  // conf.txt stands for conf.QX4, which exists: asked, and No keeps it.
  QFile old(folder.filePath("conf.QX4"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  answers.shown.clear();
  Save(folder.filePath("conf.txt"));
  // The two entries are the file dialog and then the question about the real target. The file
  // dialog was given conf.txt, so the question has to name conf.QX4, the file that would be
  // replaced.
  ASSERT_EQ(answers.shown.size(), 2);
  EXPECT_TRUE(answers.shown[1].contains("conf.QX4"));
  EXPECT_EQ(Bytes("conf.QX4"), "old");
}

TEST_F(MainWindowFiles, AnInvalidPageValueDoesNotStopSave) {
  // Within a session Save takes the device's record and not the page's text, so the page value is
  // not checked and no message comes after the file dialog.
  qobject_cast<QLineEdit*>(PageControl(PageId::kDelay))->setText(QStringLiteral("250"));
  Save(folder.filePath("saved.QX4"));
  EXPECT_EQ(answers.shown, QStringList{"file dialog"});
  EXPECT_EQ(Bytes("saved.QX4").size(), 76);
}

TEST_F(MainWindowFiles, AFileThatCannotBeWrittenIsReported) {
  // A directory with the target's name makes the write fail whatever the user's rights are, since
  // a directory cannot be opened for writing as a file.
  ASSERT_TRUE(QDir(folder.path()).mkdir("taken.QX4"));
  answers.yes[QStringLiteral("taken.QX4 already exists.\nDo you want to replace it?")] = true;
  Save(folder.filePath("taken.txt"));
  EXPECT_TRUE(answers.shown.contains("Can't save file!"));

  // A read-only file is kept, even for root.
  QFile kept(folder.filePath("kept.QX4"));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.write("old");
  kept.close();
  // Root is not held back by permission bits when opening a file, so for root the refusal has to
  // come from a check of the permissions in the saving code.
  kept.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  answers.shown.clear();
  answers.yes[QStringLiteral("kept.QX4 already exists.\nDo you want to replace it?")] = true;
  Save(folder.filePath("kept.QX4"));
  EXPECT_TRUE(answers.shown.contains("Can't save file!"));
  EXPECT_EQ(Bytes("kept.QX4"), "old");
}

TEST(ConfigFileIo, AWriteThatFailsMidwayLeavesTheOldFileWhole) {
  QTemporaryDir folder;
  const QString path = folder.filePath("good.QX4");
  const std::vector<std::uint8_t> good(76, 0x11), other(76, 0x22);
  ASSERT_TRUE(WriteConfigFileBytes(path, good));
  // Files of this process may not grow past 16 bytes: the write fails midway.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default this signal ends the process when the size limit is passed. Ignored, it lets the
  // write return an error, which is the case under test.
  signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again afterwards.
  small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = WriteConfigFileBytes(path, other);
  // Put back before anything is checked, because the limit covers the whole process and would also
  // cut other files written by this run.
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(written);
  std::vector<std::uint8_t> read;
  ASSERT_TRUE(ReadConfigFileBytes(path, read));
  EXPECT_EQ(read, good);
}

TEST_F(MainWindowFiles, OlderSchemasLoadAndEveryBadHeaderIsRefused) {
  // Builds the header for a given schema and class name, with the length taken from the name.
  // CVirtualQX5 is also 11 letters long, so that case differs from a good header in the name
  // alone.
  auto header = [](char schema, const char* name = "CVirtualQX4") {
    QByteArray h("\xFF\xFF", 2);
    h.append(schema).append('\0').append(static_cast<char>(std::strlen(name))).append('\0');
    return h.append(name);
  };
  const QByteArray record("\x01\x03\x01\x00\x00\x00\x2A", 7);  // delay 42
  const QByteArray beams21("\x15\x00\x00\x00", 4);
  struct Case {
    const char* what;
    QByteArray file;
    bool loads;
  };
  // Schema 1 has no beam count and a mask of 33 bytes, 57 bytes in all. Schema 2 has no beam count
  // either but 48 mask bytes, 72 in all, and schema 4 adds the 4-byte count to make 76. The last
  // case stops after 10 of the 17 header bytes, inside the name.
  const Case cases[] = {
      {"schema 1", header(1) + record + QByteArray(33, '\x0F'), true},
      {"schema 2", header(2) + record + QByteArray(48, '\x0F'), true},
      {"schema 4", header(4) + beams21 + record + QByteArray(48, '\x0F'), true},
      {"schema 0", header(0) + beams21 + record + QByteArray(48, '\x0F'), false},
      {"schema 5", header(5) + beams21 + record + QByteArray(48, '\x0F'), false},
      {"wrong tag", QByteArray("\xFE\xFF", 2) + header(4).mid(2) + beams21 + record, false},
      {"wrong name", header(4, "CVirtualQX5") + beams21 + record, false},
      {"cut in the header", header(4).left(10), false},
  };
  for (const Case& c : cases) {
    // Every case starts from a delay of 100 and an empty mask. A loaded file must turn these into
    // 42 and 0x0F, and a refused one must leave both, so no case can pass on what the one before
    // it loaded.
    ConfigRecord before = window->Device().State().configRecord;
    before[RecordByte::kDelay] = 100;
    window->Device().SetConfigRecord(before);
    window->Device().SetTeachInMask({});
    QFile f(folder.filePath("case.QX4"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.file);
    f.close();
    answers.shown.clear();
    // Read from the page and not assumed to be 100, because the page's text is compared with what
    // it showed before, whatever the record holds.
    const QString shownBefore = qobject_cast<QLineEdit*>(PageControl(PageId::kDelay))->text();
    Load(folder.filePath("case.QX4"));
    EXPECT_EQ(answers.shown.contains("Can't open file!"), !c.loads) << c.what;
    EXPECT_EQ(window->Device().State().configRecord[RecordByte::kDelay], c.loads ? 42 : 100)
        << c.what;
    EXPECT_EQ(window->Device().State().teachInMask[0], c.loads ? 0x0F : 0) << c.what;
    // A refused file leaves the page as it was.
    EXPECT_EQ(qobject_cast<QLineEdit*>(PageControl(PageId::kDelay))->text(),
              c.loads ? QStringLiteral("42") : shownBefore)
        << c.what;
  }
}

TEST_F(MainWindowFiles, AFileOfTheOtherCurtainFamilyIsRefused) {
  QByteArray other(
      "\xFF\xFF\x04\x00\x0B\x00"
      "CVirtualQX4",
      17);
  // The beam count is 6 where the accepted files have 21 (0x15). The 55 bytes after it stand for 7
  // of record and 48 of mask, so the file has the usual 76 bytes and neither its size nor its
  // header sets it apart.
  other.append(QByteArray("\x06\x00\x00\x00", 4)).append(QByteArray(55, '\0'));
  QFile f(folder.filePath("six.QX4"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(other);
  f.close();
  const ConfigRecord record = window->Device().State().configRecord;
  Load(folder.filePath("six.QX4"));
  EXPECT_TRUE(answers.shown.contains("Can't open file!"));
  EXPECT_EQ(window->Device().State().configRecord, record);
}

}  // namespace
}  // namespace qx4
