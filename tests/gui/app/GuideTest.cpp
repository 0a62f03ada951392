// Help > Guide: the document by language, looked up in the current folder and
// then in the installed documentation folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "app/GuideOpener.h"
#include "app/LanguageTable.h"

namespace qx4 {
namespace {

// Checks which guide file a language id leads to and where GuideOpener finds it, without starting
// a viewer. RecordingOpener takes the place of the real opener: it notes each path it is handed
// and returns a preset result. The fixture makes one temporary folder the current folder and gives
// another to GuideOpener as the documentation folder, so a test decides what is found by the files
// it puts in each.
class RecordingOpener : public DocumentOpener {
 public:
  bool Open(const QString& path) override {
    opened.push_back(path);
    return succeeds;
  }
  std::vector<QString> opened;
  bool succeeds = true;
};

TEST(GuideTable, ChoosesTheGuideByLanguageAndEnglishForAnyOtherId) {
  // Ids 8, 0 and 0xFFFF have no guide of their own and get the English one, even 8, which lies
  // between two known ids.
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
    ASSERT_TRUE(current.isValid() && documentation.isValid());
    before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
  }
  // The current folder belongs to the whole process, so it is put back before the temporary folder
  // is deleted and the next test runs.
  void TearDown() override { QDir::setCurrent(before); }
  static void Put(const QTemporaryDir& folder, const char* name) {
    QFile file(QDir(folder.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QString In(const QTemporaryDir& folder, const char* name) const {
    return QDir(folder.path()).filePath(name);
  }

  QTemporaryDir current;
  QTemporaryDir documentation;
  QString before;
  RecordingOpener opener;
  // Declared last because its initializer uses opener and documentation, which must be constructed
  // first.
  GuideOpener guide{opener, documentation.path()};
};

TEST_F(GuideTest, OpensTheGuideOfTheCurrentFolderFirst) {
  Put(current, "QX4LANHostFra.pdf");
  Put(documentation, "QX4LANHostFra.pdf");
  EXPECT_TRUE(guide.OpenGuide(12));
  ASSERT_EQ(opener.opened.size(), 1u);
  // Canonical paths are compared because the same file may be named relatively or through a
  // symbolic link.
  EXPECT_EQ(QFileInfo(opener.opened[0]).canonicalFilePath(),
            QFileInfo(In(current, "QX4LANHostFra.pdf")).canonicalFilePath());
}

TEST_F(GuideTest, FallsBackToTheInstalledDocumentationFolder) {
  Put(documentation, "QX4LANHostEng.pdf");
  Put(current, "QX4LANHostDeu.pdf");  // another language's guide is no substitute
  EXPECT_TRUE(guide.OpenGuide(8));
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], In(documentation, "QX4LANHostEng.pdf"));
}

TEST_F(GuideTest, FailsWhenTheGuideIsNowhereOrCannotBeOpened) {
  Put(current, "QX4LANHostDeu.pdf");
  EXPECT_FALSE(guide.OpenGuide(16));
  EXPECT_TRUE(opener.opened.empty());

  opener.succeeds = false;
  EXPECT_FALSE(guide.OpenGuide(7));
  EXPECT_EQ(opener.opened.size(), 1u);
}

}  // namespace
}  // namespace qx4
