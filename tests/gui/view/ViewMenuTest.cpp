// The view's context menu: the picture it saves and the live data it records
// (CTest runs this binary at device pixel ratios 1 and 2).
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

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
  EXPECT_EQ(lines[0], "time_ms,beams,measure1,measure2");
  const QString beams = QStringLiteral("11") + QString(n - 3, QLatin1Char('0')) + QLatin1Char('1');
  const struct {
    QString beams, measures;
  } expected[] = {{beams, QStringLiteral("1,%1").arg(n)}, {QString(), QStringLiteral("7,12")}};
  qint64 lastTime = 0;
  for (int i = 0; i < 2; ++i) {
    const QStringList fields = lines[i + 1].split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), 4) << lines[i + 1].toStdString();
    bool number = false;
    const qint64 time = fields[0].toLongLong(&number);
    EXPECT_TRUE(number && time >= lastTime) << lines[i + 1].toStdString();
    lastTime = time;
    EXPECT_EQ(fields[1], expected[i].beams);
    EXPECT_EQ(fields[2] + QLatin1Char(',') + fields[3], expected[i].measures);
  }
}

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
