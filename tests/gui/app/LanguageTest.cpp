// Language selection: the program's translation from the program's folder
// only, Qt's own button texts, the string table's rows, the locale, and every
// fallback when an id is unknown or its file is missing.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include "app/HostSettings.h"
#include "app/LanguageSelector.h"
#include "app/LanguageTable.h"
#include "app/TextMarks.h"
#include "controls/DialogUnits.h"
#include "device/StringTable.h"
#include "record/ConfigRecordRules.h"

namespace qx4 {
namespace {

// The folder the build writes the translations to: the program's own.
const QString kBuiltProgramFolder = QStringLiteral(QX4_PROGRAM_FOLDER);

// Switches languages with a LanguageSelector and reads the effect back from three places: the
// string table through Text, Qt's own captions through CancelButtonText, and the default QLocale.
// Each LanguageTest starts with an empty temporary program folder, and Install copies in just the
// translation files a case should find, so leaving one out is how a missing file is tested. The
// default locale is shared by the whole process, so TearDown restores it. The TextMarks tests need
// no selector: they compare the marked texts with the core's tables and with the built translation
// files.
std::string Text(int id) {
  return LoadText(id);
}

// Builds a new box at each call, so the caption comes from the translation in force at that
// moment.
QString CancelButtonText() {
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

class LanguageTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(programFolder.isValid());
    // Kept because the tests and the selector change the process's default locale.
    startLocale = QLocale();
  }
  void TearDown() override { QLocale::setDefault(startLocale); }

  // Puts the translation files of these languages into the program's folder.
  void Install(std::initializer_list<const char*> suffixes, const QString& folder) {
    for (const char* suffix : suffixes) {
      const QString name = QStringLiteral("QX4LANHost%1.qm").arg(QLatin1String(suffix));
      // QFile::copy does not overwrite, so installing the same language twice into one folder
      // fails here.
      ASSERT_TRUE(
          QFile::copy(QDir(kBuiltProgramFolder).filePath(name), QDir(folder).filePath(name)))
          << name.toStdString();
    }
  }
  void Install(std::initializer_list<const char*> suffixes) {
    Install(suffixes, programFolder.path());
  }

  QTemporaryDir programFolder;
  QLocale startLocale;
};

TEST_F(LanguageTest, EachLanguageTranslatesTheStringTableQtsButtonsAndSetsTheLocale) {
  Install({"Deu", "Eng", "Esp", "Fra", "Ita"});
  const struct {
    int id;
    QLocale::Language locale;
    const char* cantOpen;
    const char* cancel;
  } cases[] = {
      {7, QLocale::German, "Datei kann nicht geöffnet werden!", "&Abbrechen"},
      {9, QLocale::English, "Can't open file!", "&Cancel"},
      {10, QLocale::Spanish, "¡No se puede abrir el archivo!", "&Cancelar"},
      {12, QLocale::French, "Impossible d'ouvrir le fichier\u00A0!", "&Annuler"},
      {16, QLocale::Italian, "Impossibile aprire il file!", "&Annulla"},
  };
  LanguageSelector selector(programFolder.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // The same selector goes through all the languages, so each choice must fully replace the
    // previous one.
    ASSERT_TRUE(selector.SelectLanguage(c.id));
    EXPECT_EQ(Text(StringId::CantOpenFile), c.cantOpen);
    EXPECT_EQ(QLocale().language(), c.locale);
    // The mnemonic mark is dropped on both sides so that only the words count: "&Abbrechen" and
    // "Abbrechen" are equal.
    EXPECT_EQ(CancelButtonText().remove('&'), QString::fromUtf8(c.cancel).remove('&'));
  }
  // Release must bring back both the built-in English texts and Qt's own captions.
  selector.Release();
  EXPECT_EQ(Text(StringId::CantOpenFile), "Can't open file!");
  EXPECT_EQ(CancelButtonText().remove('&'), "Cancel");
}

TEST_F(LanguageTest, AnIdOutsideTheTableChangesNothingNotEvenTheLocale) {
  Install({"Deu", "Eng"});
  LanguageSelector selector(programFolder.path());
  // Starts from German so that a silent fall back to English would show in the locale and in the
  // caption.
  ASSERT_TRUE(selector.SelectLanguage(7));
  // 8, 11 and 17 lie next to ids that have a language, 0 and 0xFFFF at the ends of the 16-bit
  // range.
  for (int id : {0, 8, 11, 17, 0xFFFF}) {
    EXPECT_FALSE(selector.SelectLanguage(id)) << id;
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(Text(StringId::Connect), "&Verbinden");
  }
  // Only the low 16 bits are the id.
  EXPECT_TRUE(selector.SelectLanguage(0x10000 + 9));
  // 0x10000 + 9 is 65545; its low 16 bits are 9, which is English.
  EXPECT_EQ(QLocale().language(), QLocale::English);
}

TEST_F(LanguageTest, EnglishWithoutItsFileUsesTheBuiltInTexts) {
  Install({"Deu"});
  LanguageSelector selector(programFolder.path());
  ASSERT_TRUE(selector.SelectLanguage(7));
  // Succeeds without QX4LANHostEng.qm because the English texts are built in. With German chosen
  // first, the English caption below proves that the German translation is gone.
  EXPECT_TRUE(selector.SelectLanguage(9));
  EXPECT_EQ(Text(StringId::Connect), "Co&nnect");
  EXPECT_EQ(QLocale().language(), QLocale::English);
}

TEST_F(LanguageTest, AnotherLanguageWithoutItsFileFailsWithNothingChanged) {
  // Portuguese is none of the program's languages, so any change the failed choice made to the
  // locale would be seen.
  QLocale::setDefault(QLocale(QLocale::Portuguese));
  LanguageSelector selector(programFolder.path());
  EXPECT_FALSE(selector.SelectLanguage(12));
  EXPECT_EQ(QLocale().language(), QLocale::Portuguese);
  EXPECT_EQ(Text(StringId::Connect), "Co&nnect");
}

TEST_F(LanguageTest, TranslationsAreNeverTakenFromTheCurrentFolder) {
  QTemporaryDir current;
  ASSERT_TRUE(current.isValid());
  Install({"Deu"}, current.path());
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(current.path()));
  LanguageSelector selector(programFolder.path());
  // The result is kept and the current folder restored before the checks, so a failing check
  // cannot leave the process in the temporary folder.
  const bool selected = selector.SelectLanguage(7);
  QDir::setCurrent(before);
  EXPECT_FALSE(selected);
  EXPECT_EQ(Text(StringId::Connect), "Co&nnect");
}

TEST_F(LanguageTest, TheSettingsLanguageFallsBackToEnglishWhichIsSavedAtExit) {
  Install({"Ita"});
  const struct {
    int stored;
    std::uint16_t selected;
    const char* connect;
  } cases[] = {
      {16, 16, "Co&nnetti"},  // its file is there
      {7, 9, "Co&nnect"},     // its file is missing
      {8, 9, "Co&nnect"},     // outside the table
      {9, 9, "Co&nnect"},     // English without its file
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    QSettings().setValue("Settings/Language/LangID", c.stored);
    HostSettings settings;
    settings.LoadSettings(QLocale::English);
    LanguageSelector selector(programFolder.path());
    // Afterwards languageId holds the language in use, not the one asked for: a stored 7 without
    // its file becomes 9, and SaveSettings then writes 9.
    selector.SelectLanguage(settings);
    EXPECT_EQ(settings.languageId, c.selected);
    EXPECT_EQ(Text(StringId::Connect), c.connect);
    settings.SaveSettings();
    EXPECT_EQ(QSettings().value("Settings/Language/LangID").toInt(), c.selected);
  }
  // Removes the stored language so that later tests do not start with it.
  QSettings().clear();
}

// The main window's buttons whose captions come from the string table, with
// their widths in dialog units; a button's frame and margin take 6 pixels.
TEST_F(LanguageTest, ButtonCaptionsFitTheirButtonsInEveryLanguage) {
  // The loop below goes through every row of the language table, so a language added there with a
  // file of its own must be added here too, or SelectLanguage fails.
  Install({"Deu", "Eng", "Esp", "Fra", "Ita"});
  const struct {
    int id;
    int widthDu;
  } buttons[] = {
      {StringId::Connect, 40},
      {StringId::Disconnect, 40},
      {StringId::Configure, 64},
      {StringId::End, 64},
  };
  const QFontMetrics metrics(DialogUnits::DialogFont());
  LanguageSelector selector(programFolder.path());
  for (const LanguageRow& row : LanguageTable::kRows) {
    ASSERT_TRUE(selector.SelectLanguage(row.id));
    for (const auto& b : buttons) {
      // The mark is not drawn as a character, so it must not count towards the width.
      const QString caption = QString::fromStdString(Text(b.id)).remove('&');
      // If 40 units came to 70 pixels, for example, a caption could be at most 64 pixels wide.
      EXPECT_LE(metrics.horizontalAdvance(caption) + 6, DialogUnits::ToPixelsX(b.widthDu))
          << row.suffix << ": " << caption.toStdString();
    }
  }
}

// Every row of the core's string table is marked for translation with its
// exact English text, and so is every measure name.
TEST(TextMarks, CoverTheStringTableAndTheMeasureNames) {
  // Clears any translation, so that LoadText returns the built-in English the marks are compared
  // with.
  SetTextTranslation({});
  std::map<int, std::string> marked;
  for (const MarkedText& t : kStringTableMarks) marked[t.id] = t.source;
  for (int id = 0; id <= 0xFFFF; ++id) {
    // An empty text means the id is not in the table. SettingsRoot is passed over, so it needs no
    // mark.
    if (id == StringId::SettingsRoot || LoadText(id).empty()) continue;
    // Checked with count first, because operator[] would insert an empty text for a missing id and
    // hide the cause.
    ASSERT_TRUE(marked.count(id)) << "string " << id << " is not marked for translation";
    EXPECT_EQ(marked[id], LoadText(id)) << "string " << id;
  }
  // The marks must number exactly one fewer than the texts, so a measure text added without its
  // mark fails here. Each mark's id is the index of its text.
  ASSERT_EQ(kMeasureNameMarks.size() + 1, kMeasureTexts.size());
  for (const MarkedText& t : kMeasureNameMarks)
    EXPECT_EQ(t.source, kMeasureTexts[static_cast<std::size_t>(t.id)]) << t.id;
}

// Every marked text, the view's captions and the about box included, has a
// translation in each language.
TEST(TextMarks, AreTranslatedInEveryLanguage) {
  // English is left out because the source texts are already English.
  for (const char* suffix : {"Deu", "Esp", "Fra", "Ita"}) {
    SCOPED_TRACE(suffix);
    // Loaded but not installed, so the lookups ask this one file only and the program's language
    // stays as it is.
    QTranslator translator;
    ASSERT_TRUE(translator.load(
        QDir(kBuiltProgramFolder).filePath(QStringLiteral("QX4LANHost%1.qm").arg(suffix))));
    // A lookup needs the exact context and source text and returns an empty string when there is
    // no entry, so an English text that was changed without its translations fails here.
    for (const MarkedText& t : kStringTableMarks)
      EXPECT_FALSE(translator.translate(kStringTableContext, t.source).isEmpty()) << t.source;
    for (const MarkedText& t : kMeasureNameMarks)
      EXPECT_FALSE(translator.translate(kMeasureContext, t.source).isEmpty()) << t.source;
    for (const char* source : kViewTextMarks)
      EXPECT_FALSE(translator.translate(kViewContext, source).isEmpty()) << source;
    // These texts are written out here instead of coming from a list of marks, so a change to the
    // about box's wording has to be repeated here.
    for (const char* source :
         {"About QX4 Host", "Korvex QX4 series - QX4LAN Host Interface", "Version 1.0.0.10", "OK"})
      EXPECT_FALSE(translator.translate("qx4::CAboutBox", source).isEmpty()) << source;
  }
}

}  // namespace
}  // namespace qx4
