// Help > Guide: the document by language, looked up in the current folder, the
// program's folder and the installed documentation folder, and shown in the
// program's own guide window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <vector>

#include "app/GuideOpener.h"
#include "app/GuideWindow.h"
#include "app/LanguageTable.h"

namespace qx4 {
namespace {

// Covers the guide in three steps: the language table picks a file name, GuideOpener looks for it
// through a list of folders in order, and a DocumentOpener receives the path found. The search
// tests pass a RecordingOpener, which notes the path and returns a preset result, so empty files
// in temporary folders are enough. The window tests pass a GuideWindow as the opener instead and
// need the real guides in the program's folder.
class RecordingOpener : public DocumentOpener {
 public:
  bool Open(const QString& path) override {
    // Recorded even when the result is false, so a test can tell a failed opening from a guide
    // that was never found.
    opened.push_back(path);
    return succeeds;
  }
  std::vector<QString> opened;
  bool succeeds = true;
};

// 8, 0 and 0xFFFF have no guide of their own and must give the English name, not an empty one.
TEST(GuideTable, ChoosesTheGuideByLanguageAndEnglishForAnyOtherId) {
  const struct {
    int id;
    const char* file;
  } cases[] = {
      {7, "QX4LANHostDeu.pdf"},  {9, "QX4LANHostEng.pdf"},      {10, "QX4LANHostEsp.pdf"},
      {12, "QX4LANHostFra.pdf"}, {16, "QX4LANHostIta.pdf"},     {8, "QX4LANHostEng.pdf"},
      {0, "QX4LANHostEng.pdf"},  {0xFFFF, "QX4LANHostEng.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageTable::GuideFile(c.id), c.file) << c.id;
}

class GuideTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(current.isValid() && program.isValid() && documentation.isValid());
    before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
  }
  void TearDown() override { QDir::setCurrent(before); }
  // Makes an empty file, which is enough because RecordingOpener never reads it. A failed ASSERT
  // here leaves Put but not the calling test.
  static void Put(const QTemporaryDir& folder, const char* name) {
    QFile file(QDir(folder.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QString In(const QTemporaryDir& folder, const char* name) const {
    return QDir(folder.path()).filePath(name);
  }

  QTemporaryDir current;
  QTemporaryDir program;
  QTemporaryDir documentation;
  QString before;
  RecordingOpener opener;
  // Declared after the opener and the three folders because members are built in that order and
  // this one uses them all. The list order is the search order: current, program, documentation.
  GuideOpener guide{opener, {current.path(), program.path(), documentation.path()}};
};

TEST_F(GuideTest, OpensTheGuideOfTheCurrentFolderFirst) {
  Put(current, "QX4LANHostFra.pdf");
  Put(documentation, "QX4LANHostFra.pdf");
  EXPECT_TRUE(guide.OpenGuide(12));
  ASSERT_EQ(opener.opened.size(), 1u);
  // Canonical paths make two spellings of one file equal, for example when the temporary folder is
  // reached through a symbolic link.
  EXPECT_EQ(QFileInfo(opener.opened[0]).canonicalFilePath(),
            QFileInfo(In(current, "QX4LANHostFra.pdf")).canonicalFilePath());
}

TEST_F(GuideTest, FindsTheGuideBesideTheProgramBeforeTheDocumentationFolder) {
  Put(program, "QX4LANHostEsp.pdf");
  Put(documentation, "QX4LANHostEsp.pdf");
  // The current folder is left empty, so the search has to pass over it before it reaches the
  // program's folder.
  EXPECT_TRUE(guide.OpenGuide(10));
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], In(program, "QX4LANHostEsp.pdf"));
}

TEST(GuideFolders, AreTheCurrentFolderTheProgramsAndTheInstalledDocumentation) {
  const QStringList folders = GuideOpener::GuideFolders(QStringLiteral("/opt/x/lib/QX4LANHost"));
  ASSERT_EQ(folders.size(), 3);
  EXPECT_EQ(folders[0], QDir::currentPath());
  EXPECT_EQ(folders[1], QStringLiteral("/opt/x/lib/QX4LANHost"));
  // Compared with the function's own result: this fixes the place of the documentation folder in
  // the list, not its path.
  EXPECT_EQ(folders[2], GuideOpener::InstalledDocumentationFolder(folders[1]));
}

TEST_F(GuideTest, FallsBackToTheInstalledDocumentationFolder) {
  Put(documentation, "QX4LANHostEng.pdf");
  Put(current, "QX4LANHostDeu.pdf");  // another language's guide is no substitute
  // Id 8 falls back to English. The German file lies in an earlier folder but has the wrong name,
  // so the search goes on to the last one.
  EXPECT_TRUE(guide.OpenGuide(8));
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], In(documentation, "QX4LANHostEng.pdf"));
}

TEST_F(GuideTest, FailsWhenTheGuideIsNowhereOrCannotBeOpened) {
  Put(current, "QX4LANHostDeu.pdf");
  EXPECT_FALSE(guide.OpenGuide(16));
  // No Italian guide exists in the three folders, so the opener must not be called at all.
  EXPECT_TRUE(opener.opened.empty());

  opener.succeeds = false;
  EXPECT_FALSE(guide.OpenGuide(7));
  // The German guide is found and tried once, and the opener's failure becomes the result of
  // OpenGuide. The count is 1 because the Italian search added nothing.
  EXPECT_EQ(opener.opened.size(), 1u);
}

// The guides the build wrote beside the program, shown by the program itself.
constexpr int kLeastSections = 10;
TEST(GuideWindow, ShowsEachLanguagesGuideWithItsPagesAndContents) {
  GuideWindow window(nullptr);
  // As large as on a 1280×1024 desktop, where the pages leave the bookmarks room.
  window.resize(1024, 819);
  GuideOpener guide(window, {QStringLiteral(QX4_PROGRAM_FOLDER)});
  // One window shows all five guides in turn, so each opening must also replace the document, path
  // and title of the one before.
  for (int id : {7, 9, 10, 12, 16}) {
    ASSERT_TRUE(guide.OpenGuide(id)) << id;
    EXPECT_EQ(QFileInfo(window.FilePath()).fileName(), LanguageTable::GuideFile(id));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Document().status(), QPdfDocument::Status::Ready);
    EXPECT_GT(window.Document().pageCount(), 0);
    EXPECT_TRUE(window.windowTitle().contains(LanguageTable::GuideFile(id)));
    // The contents pane lists the guide's bookmarks, sections with their subsections.
    QPdfBookmarkModel bookmarks;
    bookmarks.setDocument(&window.Document());
    EXPECT_GE(bookmarks.rowCount(), kLeastSections) << id;
    // Adds up the rows one level below the sections: sections with 2, 0 and 1 children would give
    // 3.
    int subsections = 0;
    for (int row = 0; row < bookmarks.rowCount(); ++row)
      subsections += bookmarks.rowCount(bookmarks.index(row, 0));
    EXPECT_GT(subsections, 0) << id;
    // Every bookmark whole in the contents pane.
    QApplication::processEvents();
    const auto* pane = window.findChild<QTreeView*>();
    ASSERT_NE(pane, nullptr);
    // The cast is needed because QTreeView makes sizeHintForColumn protected, while its base class
    // has it public. A hint wider than the viewport would mean a bookmark that is cut off.
    EXPECT_LE(static_cast<const QAbstractItemView*>(pane)->sizeHintForColumn(0),
              pane->viewport()->width())
        << id;
  }
}

// The pages are a drawing; a screen reader is given the shown page's text instead.
TEST(GuideWindow, TellsAScreenReaderTheTextOfThePageShown) {
  GuideWindow window(nullptr);
  GuideOpener guide(window, {QStringLiteral(QX4_PROGRAM_FOLDER)});
  ASSERT_TRUE(guide.OpenGuide(9));
  auto* pane = window.findChild<QTreeView*>();
  auto* pages = window.findChild<QPdfView*>();
  ASSERT_TRUE(pane && pages);
  // Asks for the description anew at each call, so the same lambda serves before and after the
  // page changes.
  const auto told = [&] {
    return QAccessible::queryAccessibleInterface(pages)->text(QAccessible::Description);
  };
  EXPECT_EQ(told(), window.Document().getAllText(0).text());
  // The last section, on a later page: that page is read out once it is shown.
  const QModelIndex last = pane->model()->index(pane->model()->rowCount() - 1, 0);
  const int page = last.data(static_cast<int>(QPdfBookmarkModel::Role::Page)).toInt();
  // Pages count from 0. If the last section were on page 0, the check after the jump would pass
  // without the view having moved.
  ASSERT_GT(page, 0);
  pane->setFocus();
  pane->setCurrentIndex(last);
  // Return activates the current bookmark, which is what moves the view to its page.
  QTest::keyClick(pane, Qt::Key_Return);
  EXPECT_EQ(told(), window.Document().getAllText(page).text());
  // The section's title must occur in the text read out, which ties the bookmark to the page it
  // leads to.
  EXPECT_TRUE(told().contains(last.data().toString())) << last.data().toString().toStdString();
}

TEST(GuideWindow, RefusesAFileThatIsNoPdf) {
  QTemporaryDir folder;
  QFile file(QDir(folder.path()).filePath(QStringLiteral("QX4LANHostEng.pdf")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a PDF");
  // Closed so that the buffered bytes are on disk before the window reads them. The file has a
  // proper guide name, so only its content can cause the refusal.
  file.close();
  GuideWindow window(nullptr);
  EXPECT_FALSE(window.Open(file.fileName()));
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace qx4
