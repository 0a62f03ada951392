// What the program carries from one run to the next besides its settings
// record: the window's size and position, and the configuration files used last.
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "WindowUnderTest.h"
#include "app/RecentFiles.h"
#include "device/ConfigRecord.h"
#include "device/StringTable.h"
#include "pages/CSheets.h"

namespace qx4 {
namespace {

using namespace HostDlgId;

class SettingsBetweenRuns : public test::WindowUnderTest {
 protected:
  QMenu* RecentMenu() const {
    auto* action = window->findChild<QAction*>(QStringLiteral("recentFiles"));
    return action ? action->menu() : nullptr;
  }
  // The entries as the submenu shows them when it opens.
  QStringList RecentEntries() const {
    emit RecentMenu()->aboutToShow();
    QStringList entries;
    for (const QAction* a : RecentMenu()->actions()) entries << a->toolTip();
    return entries;
  }
  void SaveAs(const QString& path) {
    answers.files = {path};
    answers.During([&] { window->Command(kFileSave)->trigger(); });
  }
};

TEST_F(SettingsBetweenRuns, TheWindowComesBackWhereItWasLeft) {
  Open();
  window->setGeometry(window->geometry().translated(37, 21).adjusted(0, 0, 90, 45));
  const QRect left = window->geometry();
  const QRect exitButton = Control(kExit)->geometry();
  answers.During([&] { window->close(); });
  ASSERT_FALSE(window->isVisible());
  Open();
  EXPECT_EQ(window->geometry(), left);
  // The children follow the restored size as they follow any resize.
  EXPECT_EQ(Control(kExit)->geometry(), exitButton);
}

TEST_F(SettingsBetweenRuns, FileListsTheLastFourFilesAndOpensThemWithoutTheDialog) {
  QTemporaryDir folder;
  StartAndOpen();
  Connect();
  Configure();
  EXPECT_FALSE(RecentMenu()->menuAction()->isEnabled() && !RecentEntries().isEmpty());
  QStringList saved;
  for (int i = 1; i <= 5; ++i) {
    ConfigRecord record = window->Device().State().configRecord;
    record[RecordByte::kDelay] = static_cast<std::uint8_t>(10 * i);
    window->Device().SetConfigRecord(record);
    saved.prepend(folder.filePath(QStringLiteral("c%1.QX4").arg(i)));
    SaveAs(saved.front());
  }
  EXPECT_EQ(RecentEntries(), saved.mid(0, RecentFiles::kMaxFiles)) << "newest first";

  // The second entry, c4, with its delay of 40, without a dialog.
  answers.shown.clear();
  answers.During([&] { RecentMenu()->actions().at(1)->trigger(); });
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join('/').toStdString();
  EXPECT_EQ(window->Device().State().configRecord[RecordByte::kDelay], 40);
  EXPECT_EQ(RecentEntries().front(), saved.at(1)) << "opened, so first now";

  // A file gone since: the usual message, and it leaves the list.
  ASSERT_TRUE(QFile::remove(saved.at(0)));
  const QString gone = saved.at(0);
  const int at = static_cast<int>(RecentEntries().indexOf(gone));
  ASSERT_GE(at, 0);
  answers.During([&] { RecentMenu()->actions().at(at)->trigger(); });
  EXPECT_EQ(answers.shown, QStringList{QString::fromStdString(LoadText(StringId::CantOpenFile))});
  EXPECT_FALSE(RecentEntries().contains(gone));

  // The next run lists them too.
  const QStringList before = RecentEntries();
  window.reset();
  Open();
  EXPECT_EQ(RecentEntries(), before);
}

// Two files of one name from different folders are two entries a user can
// tell apart, also without the pointer; the pointer shows the whole path.
TEST_F(SettingsBetweenRuns, RecentFilesOfOneNameShowTheirFolders) {
  QTemporaryDir first;
  QTemporaryDir second;
  StartAndOpen();
  Connect();
  Configure();
  SaveAs(first.filePath(QStringLiteral("line.QX4")));
  SaveAs(second.filePath(QStringLiteral("line.QX4")));
  SaveAs(second.filePath(QStringLiteral("other.QX4")));
  emit RecentMenu()->aboutToShow();
  const QList<QAction*> entries = RecentMenu()->actions();
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(entries.at(0)->text(), QStringLiteral("&1 other.QX4"));
  EXPECT_NE(entries.at(1)->text(), entries.at(2)->text());
  EXPECT_TRUE(entries.at(1)->text().contains(QDir::toNativeSeparators(second.path())));
  EXPECT_TRUE(entries.at(2)->text().contains(QDir::toNativeSeparators(first.path())));
  EXPECT_TRUE(RecentMenu()->toolTipsVisible());
}

}  // namespace
}  // namespace qx4
