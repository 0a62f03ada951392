// The view's context menu: the picture it saves and the live data it records
// (CTest runs this binary at device pixel ratios 1 and 2).
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>
#include <utility>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

#include "../app/DialogAnswers.h"
#include "ViewFixture.h"

namespace qx4 {
namespace {

QStringList ActionTexts(const QWidget& w) {
  QStringList texts;
  for (const QAction* a : w.actions()) texts << a->text();
  return texts;
}

QStringList FileLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class ViewMenu : public ViewFixture {
 protected:
  QString PathOf(const char* name) const { return folder.filePath(QLatin1String(name)); }
  // Chooses item `index` of the menu, answering its file dialog with `path`.
  QStringList Choose(int index, const QString& path) {
    test::DialogAnswers answers;
    answers.files << path;
    answers.During([&] { view->actions().at(index)->trigger(); });
    return answers.shown;
  }
  QTemporaryDir folder;
};

TEST_F(ViewMenu, OffersTheItemsAndRecordTurnsIntoStop) {
  EXPECT_EQ(view->contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_EQ(ActionTexts(*view), (QStringList{"Save picture...", "Record live data...", "Scan history..."}));
  ASSERT_TRUE(view->StartRecording(PathOf("live.csv")));
  EXPECT_EQ(ActionTexts(*view), (QStringList{"Save picture...", "Stop recording", "Scan history..."}));
  EXPECT_TRUE(view->StopRecording());
  EXPECT_EQ(ActionTexts(*view), (QStringList{"Save picture...", "Record live data...", "Scan history..."}));
}

// The owner opens the scan history; the view only asks for it.
TEST_F(ViewMenu, ScanHistoryItemAsksTheOwner) {
  QSignalSpy asked(view.get(), &VirtualQX4Ctrl::ScanHistoryRequested);
  view->actions().at(2)->trigger();
  EXPECT_EQ(asked.count(), 1);
}

// The picture is the screen's copy of the view, pixel for pixel, so at ratio 2
// it has twice the view's size in each direction.
TEST_F(ViewMenu, SavedPictureIsWhatTheScreenShows) {
  MakeView(560, 480);
  GoLive();
  for (int k = 3; k < 40; ++k) state.SetBeam(k, state.beamStates, true);
  view->verticalScrollBar()->setValue(30);
  view->DrawBeamField();
  const QImage shown = Shown();
  ASSERT_FALSE(shown.isNull());

  ASSERT_TRUE(view->SavePicture(PathOf("view.png")));
  QImage saved(PathOf("view.png"));
  ASSERT_FALSE(saved.isNull());
  const qreal ratio = view->devicePixelRatioF();
  EXPECT_EQ(saved.size(), view->viewport()->size() * ratio);
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown);
}

// Through the items as a user chooses them: the dialog's name gets the filter's
// extension, and a file that cannot be written is reported.
TEST_F(ViewMenu, ItemsAskForANameAndReportAFailedWrite) {
  const QStringList dialogOnly{QStringLiteral("file dialog")};
  const QStringList refused{QStringLiteral("file dialog"), QStringLiteral("Can't save file!")};
  EXPECT_EQ(Choose(0, PathOf("shot")), dialogOnly);
  EXPECT_FALSE(QImage(PathOf("shot.png")).isNull());

  QFile blocker(PathOf("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(Choose(0, PathOf("blocker/shot.png")), refused) << "a file in place of the folder";
  EXPECT_EQ(Choose(1, PathOf("blocker/live.csv")), refused);
  EXPECT_FALSE(view->IsRecording());

  EXPECT_EQ(Choose(1, PathOf("live")), dialogOnly);
  EXPECT_TRUE(view->IsRecording());
  EXPECT_EQ(Choose(1, QString()), QStringList()) << "stopping asks nothing";
  EXPECT_FALSE(view->IsRecording());
  EXPECT_EQ(FileLines(PathOf("live.csv")).size(), 1);
}

TEST_F(ViewMenu, UnwritablePathsFail) {
  EXPECT_FALSE(view->SavePicture(PathOf("no-such-folder/view.png")));
  EXPECT_FALSE(view->SavePicture(folder.path())) << "a folder";
  EXPECT_FALSE(view->StartRecording(PathOf("no-such-folder/live.csv")));
  EXPECT_FALSE(view->IsRecording());
}

// One line per message the device object handled, from the header on, until stopped.
TEST_F(ViewMenu, RecordingWritesALinePerMessageUntilStopped) {
  SetModel('c', 42);
  const int n = state.beamCount;
  ASSERT_TRUE(view->StartRecording(PathOf("live.csv")));

  // A beam array: beams 1, 2 and the last dark.
  state.beamDataValid = true;
  state.SetBeam(0, state.beamStates, true);
  state.SetBeam(1, state.beamStates, true);
  state.SetBeam(n - 1, state.beamStates, true);
  state.measure1 = 1;
  state.measure2 = n;
  view->OnLiveData();
  // A measure message: no beams in it.
  state.beamDataValid = false;
  state.measure1 = 7;
  state.measure2 = 12;
  view->OnLiveData();
  EXPECT_TRUE(view->StopRecording());
  view->OnLiveData();  // after the stop: not recorded

  const QStringList lines = FileLines(PathOf("live.csv"));
  ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
  // Each beam in a column of its own: no field a spreadsheet takes for one long number.
  QStringList header{QStringLiteral("time_ms")};
  for (int k = 1; k <= n; ++k) header << QStringLiteral("beam%1").arg(k);
  header << QStringLiteral("measure1") << QStringLiteral("measure2");
  EXPECT_EQ(lines[0], header.join(QLatin1Char(',')));
  QStringList beams(n, QStringLiteral("0"));
  beams[0] = beams[1] = beams[n - 1] = QStringLiteral("1");
  const struct {
    QStringList beams;
    QString measures;
  } expected[] = {{beams, QStringLiteral("1,%1").arg(n)},
                  {QStringList(n, QString()), QStringLiteral("7,12")}};
  qint64 lastTime = 0;
  for (int i = 0; i < 2; ++i) {
    const QStringList fields = lines[i + 1].split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), n + 3) << lines[i + 1].toStdString();
    bool number = false;
    const qint64 time = fields[0].toLongLong(&number);
    EXPECT_TRUE(number && time >= lastTime) << lines[i + 1].toStdString();
    lastTime = time;
    EXPECT_EQ(fields.mid(1, n), expected[i].beams);
    EXPECT_EQ(fields[n + 1] + QLatin1Char(',') + fields[n + 2], expected[i].measures);
  }
}

// A curtain identified during the recording keeps the header's columns: the
// beams it lacks stay empty, the beams beyond them are left out.
TEST_F(ViewMenu, RecordingKeepsTheColumnsOfItsHeader) {
  SetModel('c', 42);
  ASSERT_TRUE(view->StartRecording(PathOf("live.csv")));
  state.beamDataValid = true;
  for (const auto& [family, beams] : {std::pair{'c', 21}, std::pair{'c', 63}}) {
    SetModel(family, beams);
    state.beamStates.fill(0xFF);
    view->OnLiveData();
  }
  ASSERT_TRUE(view->StopRecording());
  const QStringList lines = FileLines(PathOf("live.csv"));
  ASSERT_EQ(lines.size(), 3);
  for (const QString& line : lines) EXPECT_EQ(line.count(QLatin1Char(',')), 42 + 2);
  EXPECT_TRUE(lines[1].contains(QString(",1").repeated(21) + QString(",").repeated(21) + ","))
      << lines[1].toStdString();
  EXPECT_TRUE(lines[2].contains(QString(",1").repeated(42) + ",")) << lines[2].toStdString();
}

#ifdef Q_OS_LINUX
// A write that fails while the recording runs loses its line, even when the
// file takes what follows: stopping reports it. The file may not grow while
// the lines are recorded, and may again before the stop.
TEST_F(ViewMenu, AWriteThatFailedMidwayIsReportedAtTheStop) {
  SetModel('c', 42);
  ASSERT_TRUE(view->StartRecording(PathOf("live.csv")));
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit full = limit;
  limit.rlim_cur = 0;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  // More lines than the file's buffer holds, so that it must write some of them.
  for (int i = 0; i < 2000; ++i) view->OnLiveData();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  EXPECT_FALSE(view->StopRecording());
  EXPECT_FALSE(view->IsRecording());
  const QStringList lines = FileLines(PathOf("live.csv"));
  EXPECT_GT(lines.size(), 1) << "the buffer's lines reach the file at the stop";
  EXPECT_LT(lines.size(), 2001);
}
#endif

TEST_F(ViewMenu, DestroyingTheViewClosesTheRecording) {
  ASSERT_TRUE(view->StartRecording(PathOf("live.csv")));
  state.measure1 = 4;
  view->OnLiveData();
  view.reset();
  const QStringList lines = FileLines(PathOf("live.csv"));
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[1].endsWith(QLatin1String(",4,0")));
}

}  // namespace
}  // namespace qx4
