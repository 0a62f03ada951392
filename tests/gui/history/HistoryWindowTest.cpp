// The scan history window offscreen: what its picture, trend lines, readout,
// statistics and files show of scripted beam arrays.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "../app/DialogAnswers.h"
#include "../support/ScreenReadback.h"
#include "HistoryFixture.h"
#include "history-view/ScanPicture.h"
#include "history-view/ShowScanHistory.h"

namespace qx4 {
namespace {

class HistoryWindow : public HistoryFixture {
 protected:
  ScanPicture& Picture() { return *window->findChild<ScanPicture*>(QStringLiteral("picture")); }
  QPushButton& Button(const QString& text) {
    for (QPushButton* b : window->findChildren<QPushButton*>())
      if (b->text() == text) return *b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return *window->findChild<QPushButton*>();
  }
  // The columns of the picture on the screen whose beam `beam` (1-based) is black.
  std::vector<int> DarkColumns(int beam) {
    const QImage shown = test::OnScreen(Picture());
    std::vector<int> columns;
    for (int y = 0; y < shown.height(); ++y) {
      if (Picture().BeamAt(y) != beam) continue;
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) == qRgb(0, 0, 0)) columns.push_back(x);
      return columns;
    }
    return columns;
  }
  std::vector<int> Span(int from, int to) {
    std::vector<int> v;
    for (int x = from; x <= to; ++x) v.push_back(x);
    return v;
  }
  // The pointer over the picture, as the window system reports a move without buttons.
  void MoveTo(int x, int y) {
    const QPointF at(x, y);
    QMouseEvent move(QEvent::MouseMove, at, Picture().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&Picture(), &move);
  }
  void Wheel(int notches) {
    const QPointF at(10, 10);
    QWheelEvent wheel(at, Picture().mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Picture(), &wheel);
    QApplication::processEvents();
  }
  QTemporaryDir folder;
};

// Beam 1 at the bottom, one column per array, newest on the right.
TEST_F(HistoryWindow, PictureHasANewestOnTheRightColumnPerArray) {
  Identify(11);
  Arrays(40, 1, 0);
  Arrays(10, 0, 9);  // beams 1 to 10
  Arrays(5, 1, 0);
  MakeWindow(640, 600);
  const int w = Picture().width();
  EXPECT_EQ(Picture().BeamAt(Picture().height() - 1), 1);
  EXPECT_EQ(Picture().BeamAt(0), 231);
  EXPECT_EQ(DarkColumns(1), Span(w - 15, w - 6));
  EXPECT_EQ(DarkColumns(10), Span(w - 15, w - 6));
  EXPECT_TRUE(DarkColumns(11).empty());
  EXPECT_TRUE(DarkColumns(231).empty());
}

TEST_F(HistoryWindow, WheelZoomsInTimeAndPauseHoldsThePicture) {
  Identify(11);
  Arrays(10, 200, 230);
  Arrays(5, 1, 0);
  MakeWindow(640, 600);
  const int w = Picture().width();
  Wheel(1);  // two columns an array
  EXPECT_EQ(window->ZoomLevel(), 1);
  EXPECT_EQ(DarkColumns(231), Span(w - 30, w - 11));
  Wheel(-3);  // four arrays a column: 15 arrays fill four columns, partly
  EXPECT_EQ(window->ZoomLevel(), -2);
  EXPECT_EQ(DarkColumns(231), Span(w - 4, w - 2));

  // The keyboard zooms too, and a screen reader hears the zoom.
  QTest::keyClick(&Picture(), Qt::Key_Plus);
  QTest::keyClick(&Picture(), Qt::Key_Plus);
  EXPECT_EQ(window->ZoomLevel(), 0);
  EXPECT_TRUE(Picture().accessibleDescription().endsWith(QStringLiteral("; columns per array: 1")))
      << Picture().accessibleDescription().toStdString();
  window->SetPaused(true);
  EXPECT_TRUE(Picture().accessibleDescription().endsWith(QStringLiteral("; paused")));
  Arrays(3, 200, 230);
  window->Refresh();
  EXPECT_EQ(DarkColumns(231), Span(w - 15, w - 6));  // still where it was
  window->SetPaused(false);
  EXPECT_EQ(DarkColumns(231),
            (std::vector<int>{w - 18, w - 17, w - 16, w - 15, w - 14, w - 13, w - 12, w - 11,
                              w - 10, w - 9, w - 3, w - 2, w - 1}));
}

TEST_F(HistoryWindow, PointerReadoutNamesBeamAndTime) {
  Identify(11);
  Arrays(20, 4, 4);
  MakeWindow(640, 600);
  ScanPicture& picture = Picture();
  int y = 0;
  while (y < picture.height() && picture.BeamAt(y) != 5) ++y;
  // The newest array arrived 20 periods after the first message.
  MoveTo(picture.width() - 1, y);
  EXPECT_EQ(window->ReadoutText(), QStringLiteral("Beam 5, time 0.190 s"));
  MoveTo(picture.width() - 20, y);
  EXPECT_EQ(window->ReadoutText(), QStringLiteral("Beam 5, time 0.000 s"));
  MoveTo(10, y);  // no array there
  EXPECT_EQ(window->ReadoutText(), QStringLiteral("Beam -, time -"));
}

// The arrow keys move a cursor over the picture that the readout reads, as
// the pointer does, shown by a cross and heard through the picture's description.
TEST_F(HistoryWindow, ArrowKeysMoveTheReadoutOverThePicture) {
  Identify(11);
  Arrays(20, 4, 4);
  MakeWindow(640, 600);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ScanPicture& picture = Picture();
  picture.setFocus(Qt::TabFocusReason);
  const int w = picture.width();
  const int middle = picture.BeamAt(picture.height() / 2);
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int beam;
    const char* time;
  };
  const Press presses[] = {{Qt::Key_Right, Qt::NoModifier, middle, "0.190"},
                           {Qt::Key_Left, Qt::NoModifier, middle, "0.180"},
                           {Qt::Key_Left, Qt::ShiftModifier, middle, "0.080"},
                           {Qt::Key_Up, Qt::NoModifier, middle + 1, "0.080"},
                           {Qt::Key_Down, Qt::NoModifier, middle, "0.080"},
                           {Qt::Key_Down, Qt::NoModifier, middle - 1, "0.080"}};
  for (const Press& p : presses) {
    QTest::keyClick(&picture, p.key, p.modifiers);
    const QString expected = QStringLiteral("Beam %1, time %2 s").arg(p.beam).arg(p.time);
    EXPECT_EQ(window->ReadoutText(), expected) << p.key;
    EXPECT_TRUE(picture.accessibleDescription().endsWith(expected))
        << picture.accessibleDescription().toStdString();
  }
  // The cross where it reads: 12 columns left of the newest.
  int y = 0;
  while (picture.BeamAt(y) != middle - 1) ++y;
  const QImage shown = test::OnScreen(picture);
  const QRgb highlight = picture.palette().color(QPalette::Highlight).rgb();
  EXPECT_EQ(shown.pixel(w - 12 - 2, y), highlight);
  EXPECT_EQ(shown.pixel(w - 12, y - 2), highlight);
}

struct NamesCase {
  std::uint8_t measure1;
  std::uint8_t measure2;
  const char* name1;
  const char* name2;
};

// Each trend line is named by what the record selects; beam arrays show their
// highest and lowest dark beam, as the view's measure fields do.
TEST_F(HistoryWindow, TrendLinesAreNamedByTheRecord) {
  const NamesCase cases[] = {{1, 0, "Top Beam Dark", "Bottom Beam Dark"},
                             {2, 8, "Top Beam Dark", "Total Beams Dark"},
                             {10, 0, "Contig. Beams Dark", ""},
                             {13, 12, "Transitions Light", "Transitions Dark"}};
  for (const NamesCase& c : cases) {
    Identify(11, c.measure1, c.measure2);
    recorder.OnConnect();
    MakeWindow(640, 600);
    EXPECT_EQ(window->MeasureName(0), QLatin1String(c.name1)) << int(c.measure1);
    EXPECT_EQ(window->MeasureName(1), QLatin1String(c.name2)) << int(c.measure2);
  }
}

TEST_F(HistoryWindow, StatisticsTextAndReset) {
  Identify(11);
  Arrays(3, 1, 0);
  Arrays(4, 57, 114);
  Arrays(2, 1, 0);
  Arrays(1, 7, 7);
  MakeWindow(640, 600);
  const QStringList lines = window->StatisticsText().split(QLatin1Char('\n'));
  EXPECT_EQ(lines.value(0), QStringLiteral("Arrays: 10"));
  EXPECT_EQ(lines.value(1), QStringLiteral("Objects: 2"));
  EXPECT_EQ(lines.value(2), QStringLiteral("Top Beam Dark: minimum 0, maximum 115, mean 46.8"));
  EXPECT_EQ(lines.value(3), QStringLiteral("Bottom Beam Dark: minimum 0, maximum 58, mean 24.0"));
  EXPECT_TRUE(lines.value(4).startsWith(
      QStringLiteral("Most light-to-dark transitions: beam 8 (1), beam 58 (1)")))
      << lines.value(4).toStdString();
  EXPECT_EQ(lines.value(5),
            QStringLiteral("Object 1: start 0.030 s, duration 0.040 s, beams 58-115"));
  EXPECT_EQ(lines.value(6), QStringLiteral("Object 2: start 0.090 s, duration 0.000 s, beams 8-8"));
  const auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("statistics"));
  EXPECT_EQ(text->toPlainText(), window->StatisticsText());

  Button(QStringLiteral("Reset")).click();
  EXPECT_EQ(text->toPlainText(), QStringLiteral("Arrays: 0\nObjects: 0"));
  EXPECT_EQ(recorder.History().ArrayCount(), 10U);  // the picture stays
}

// The picture, which takes + and - from the keyboard, shows when it has the
// keyboard: a frame of the highlight colour around it, none while another control has it.
TEST_F(HistoryWindow, PictureShowsWhenItHasTheKeyboard) {
  Identify(11);
  Arrays(5, 4, 9);
  MakeWindow(640, 600);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const QRect at = Picture().geometry();
  const QPoint beside[] = {{at.left() - 1, at.center().y()},
                           {at.center().x(), at.top() - 1},
                           {at.right() + 1, at.center().y()},
                           {at.center().x(), at.bottom() + 1}};
  const QRgb highlight = window->palette().color(QPalette::Highlight).rgb();
  for (bool focused : {true, false}) {
    if (focused)
      Picture().setFocus(Qt::TabFocusReason);
    else
      Button(QStringLiteral("Pause")).setFocus(Qt::TabFocusReason);
    const QImage shown = test::OnScreen(*window);
    for (const QPoint& p : beside)
      EXPECT_EQ(shown.pixel(p) == highlight, focused) << p.x() << "," << p.y() << " " << focused;
  }
}

// Figures are written as the program's language writes them, as the rest of its texts are.
TEST_F(HistoryWindow, FiguresFollowTheProgramsLanguage) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German));
  Identify(11);
  Arrays(3, 1, 0);
  Arrays(4, 57, 114);
  MakeWindow(640, 600);
  const QStringList lines = window->StatisticsText().split(QLatin1Char('\n'));
  EXPECT_EQ(lines.value(2), QStringLiteral("Top Beam Dark: minimum 0, maximum 115, mean 65,7"));
  EXPECT_EQ(lines.value(5),
            QStringLiteral("Object 1: start 0,030 s, duration 0,030 s, beams 58-115"));
  int y = 0;
  while (y < Picture().height() && Picture().BeamAt(y) != 58) ++y;
  MoveTo(Picture().width() - 1, y);
  EXPECT_EQ(window->ReadoutText(), QStringLiteral("Beam 58, time 0,060 s"));
  QLocale::setDefault(before);
}

// The data image read back by Qt's own PNG decoder: a row per beam, beam 1 at
// the bottom, a column per array, black where dark.
TEST_F(HistoryWindow, ExportedDataImageIsLossless) {
  Identify(5);  // 105 beams
  Arrays(2, 1, 0);
  Arrays(3, 0, 0);
  Arrays(1, 104, 104);
  Arrays(1, 30, 40);
  MakeWindow(640, 600);
  const QString path = folder.filePath(QStringLiteral("data.png"));
  ASSERT_TRUE(window->ExportDataImage(path));
  const QImage image(path);
  ASSERT_EQ(image.size(), QSize(7, 105));
  for (int x = 0; x < 7; ++x) {
    for (int y = 0; y < 105; ++y) {
      const int beam = 105 - y;  // 1-based
      const bool dark = (x >= 2 && x <= 4 && beam == 1) || (x == 5 && beam == 105) ||
                        (x == 6 && beam >= 31 && beam <= 41);
      ASSERT_EQ(image.pixel(x, y), dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255))
          << "column " << x << " beam " << beam;
    }
  }
}

// Through the buttons as a user chooses a name; a file that cannot be written is reported.
TEST_F(HistoryWindow, ButtonsAskForANameAndWriteOrReport) {
  Identify(11);
  Arrays(2, 1, 0);
  Arrays(2, 3, 5);
  Arrays(1, 1, 0);
  MakeWindow(640, 600);
  QFile blocker(folder.filePath(QStringLiteral("blocker")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  test::DialogAnswers answers;
  answers.files << folder.filePath(QStringLiteral("objects"))
                << folder.filePath(QStringLiteral("shot"))
                << folder.filePath(QStringLiteral("blocker/data.png"));  // a file for a folder
  answers.During([&] {
    Button(QStringLiteral("Export statistics...")).click();
    Button(QStringLiteral("Save picture...")).click();
    Button(QStringLiteral("Export data image...")).click();
  });
  EXPECT_EQ(answers.shown,
            (QStringList{"file dialog", "file dialog", "file dialog", "Can't save file!"}));
  // Each dialog says what it saves.
  EXPECT_EQ(answers.titles, (QStringList{"Export statistics", "Save picture", "Export data image",
                                         window->windowTitle()}));
  QFile csv(folder.filePath(QStringLiteral("objects.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_EQ(
      csv.readAll(),
      QByteArray("object,start_s,duration_s,lowest_beam,highest_beam,present_at_start,ongoing\n"
                 "1,0.020,0.020,4,6,0,0\n"));
  const QImage shot(folder.filePath(QStringLiteral("shot.png")));
  EXPECT_EQ(shot.size(), window->size() * window->devicePixelRatioF());
}

TEST_F(HistoryWindow, EveryControlHasAnAccessibleName) {
  Identify(11);
  MakeWindow(640, 600);
  int controls = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->parentWidget() != window.get() || w->isWindow()) continue;
    ++controls;
    EXPECT_FALSE(w->accessibleName().isEmpty())
        << w->metaObject()->className() << " " << w->objectName().toStdString();
  }
  EXPECT_GE(controls, 10);
  // The bars and the trend lines have no caption: the pointer tells what they are.
  for (const char* drawing : {"flicker", "trends"}) {
    const auto* w = window->findChild<QWidget*>(QLatin1String(drawing));
    EXPECT_EQ(w->toolTip(), w->accessibleName()) << drawing;
  }
  // The statistics are text a screen reader reads.
  QAccessibleInterface* text =
      QAccessible::queryAccessibleInterface(window->findChild<QPlainTextEdit*>());
  ASSERT_NE(text, nullptr);
  ASSERT_NE(text->textInterface(), nullptr);
  EXPECT_TRUE(text->textInterface()->text(0, 12).startsWith(QStringLiteral("Arrays: 0")));
  const auto* pause = &Button(QStringLiteral("Pause"));
  EXPECT_TRUE(pause->isCheckable());
}

// A window of its own beside its owner, never modal, and only one.
TEST_F(HistoryWindow, OpensBesideItsOwnerNotModal) {
  QWidget owner;
  owner.setGeometry(0, 20, 100, 200);
  owner.show();
  CScanHistoryWnd* first = ShowScanHistory(&owner, recorder, core.State());
  CScanHistoryWnd* again = ShowScanHistory(&owner, recorder, core.State());
  EXPECT_EQ(first, again);
  EXPECT_TRUE(first->isWindow());
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(first->frameGeometry().intersects(owner.frameGeometry()));
}

// Where neither side of the owner has room for the window, it still opens
// whole on the screen: the owner as wide as a small screen, at its left, at its
// right, and as tall as the screen.
TEST_F(HistoryWindow, OpensOnTheScreenWhereNoSideHasRoom) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect owners[] = {{room.left(), room.top(), room.width() - 250, 400},
                          {room.left() + 250, room.top() + 40, room.width() - 250, 300},
                          {room.left(), room.top(), room.width(), room.height()}};
  for (const QRect& at : owners) {
    QWidget owner;
    owner.setGeometry(at);
    owner.show();
    CScanHistoryWnd* shown = ShowScanHistory(&owner, recorder, core.State());
    const QRect g = shown->frameGeometry();
    EXPECT_TRUE(room.contains(g)) << at.x() << "," << at.width() << ": " << g.x() << "," << g.y()
                                  << " " << g.width() << "x" << g.height() << " in " << room.width()
                                  << "x" << room.height();
    EXPECT_GE(shown->width(), shown->minimumSizeHint().width());
  }
}

}  // namespace
}  // namespace qx4
