// The translations against the code as it is now: every text the code marks
// for translation has one in each language, and the configuration pages show
// their captions whole in every language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <vector>

#include "app/CWebBrowser2.h"
#include "app/LanguageSelector.h"
#include "app/LanguageTable.h"
#include "device/CVirtualQX4.h"
#include "device/StringTable.h"
#include "pages/CSheets.h"
#include "platform/VirtualTimePlatform.h"
#include "record/PageIds.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {
namespace {

QString QmFile(const char* suffix) {
  return QDir(QStringLiteral(QX4_PROGRAM_FOLDER))
      .filePath(QStringLiteral("QX4LANHost%1.qm").arg(QLatin1String(suffix)));
}

// The letter after a caption's &, in upper case; none without one.
QChar Mnemonic(const QString& caption) {
  const qsizetype at = caption.indexOf(QLatin1Char('&'));
  return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toUpper() : QChar();
}

struct Message {
  QString context;
  QString source;
};

// What lupdate finds in the sources today, whatever the checked-in .ts files hold.
std::vector<Message> MarkedInTheSources(const QString& folder) {
  const QString ts = QDir(folder).filePath(QStringLiteral("marked.ts"));
  QStringList args;
  for (const char* dir : {"src/app", "src/pages", "src/controls", "src/view", "src/history-view"})
    args << QDir(QStringLiteral(QX4_SOURCE_DIR)).filePath(QLatin1String(dir));
  // The include path lets lupdate see the namespace of each class.
  args << QStringLiteral("-I")
       << QDir(QStringLiteral(QX4_SOURCE_DIR)).filePath(QStringLiteral("src"))
       << QStringLiteral("-extensions") << QStringLiteral("cpp,h") << QStringLiteral("-silent")
       << QStringLiteral("-ts") << ts;
  QProcess lupdate;
  lupdate.start(QStringLiteral(QX4_LUPDATE), args);
  EXPECT_TRUE(lupdate.waitForFinished(60000));
  EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

  std::vector<Message> messages;
  QFile file(ts);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    if (xml.name() == QLatin1String("source")) messages.push_back({context, xml.readElementText()});
  }
  return messages;
}

TEST(Translations, EveryTextTheCodeMarksIsTranslatedInEveryLanguage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::vector<Message> marked = MarkedInTheSources(folder.path());
  ASSERT_FALSE(marked.empty());
  for (const char* suffix : {"Deu", "Esp", "Fra", "Ita"}) {
    SCOPED_TRACE(suffix);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QmFile(suffix)));
    for (const Message& m : marked) {
      EXPECT_FALSE(translator.translate(m.context.toUtf8(), m.source.toUtf8()).isEmpty())
          << m.context.toStdString() << ": " << m.source.toStdString();
    }
  }
}

// The room a control's caption needs beside its indicator or inside its frame.
void ExpectCaptionFits(const QWidget& w, const char* suffix) {
  const std::string where = std::string(suffix) + " " + w.objectName().toStdString() + ": " +
                            w.property("text").toString().toStdString() +
                            w.property("title").toString().toStdString();
  if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w) ||
      qobject_cast<const QLabel*>(&w)) {
    EXPECT_LE(w.sizeHint().width(), w.width()) << where;
    EXPECT_LE(w.fontMetrics()
                  .boundingRect(QRect(), Qt::TextShowMnemonic, w.property("text").toString())
                  .height(),
              w.height())
        << where;
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    EXPECT_LE(w.fontMetrics().horizontalAdvance(text) + 6, w.width()) << where;
  } else if (const auto* group = qobject_cast<const QGroupBox*>(&w)) {
    EXPECT_LE(w.fontMetrics().horizontalAdvance(group->title()) + 8, w.width()) << where;
  } else if (const auto* list = qobject_cast<const QComboBox*>(&w);
             list && list->isVisibleTo(w.parentWidget())) {
    // Each entry whole in the closed field, beside the arrow.
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    for (int i = 0; i < list->count(); ++i) {
      EXPECT_LE(w.fontMetrics().horizontalAdvance(list->itemText(i)), field.width())
          << where << list->itemText(i).toStdString();
    }
  }
}

TEST(Translations, ThePagesCaptionsFitTheirControlsInEveryLanguage) {
  for (const char* suffix : {"Eng", "Deu", "Esp", "Fra", "Ita"}) {
    SCOPED_TRACE(suffix);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QmFile(suffix)));
    QCoreApplication::installTranslator(&translator);
    CSheets sheet;
    for (QWidget* page : {static_cast<QWidget*>(&sheet.RemotePage()),
                          static_cast<QWidget*>(&sheet.TeachInPage())}) {
      for (const QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        ExpectCaptionFits(*w, suffix);
      }
    }
    QCoreApplication::removeTranslator(&translator);
  }
}

// Alt with a letter must reach one button: each page's mnemonics differ from
// each other and from those of the main window's buttons and menus. In
// English the curtain's own captions "In&vert" and "Disco&ver" share V; there
// Alt+V moves the focus between the two, and no translation may add another.
TEST(Translations, MnemonicsOfThePagesAndTheMainButtonsDifferInEveryLanguage) {
  const auto window = [](const char* caption) {
    return QCoreApplication::translate("qx4::CHostDlg", caption);
  };
  const auto text = [](int id) { return QString::fromStdString(LoadText(id)); };
  for (const LanguageRow& row : LanguageTable::kRows) {
    SCOPED_TRACE(row.suffix);
    LanguageSelector selector((QStringLiteral(QX4_PROGRAM_FOLDER)));
    ASSERT_TRUE(selector.SelectLanguage(row.id));
    // Captions that one button or menu takes in turn may share their letter.
    const std::vector<QStringList> mainControls = {
        {text(StringId::Connect), text(StringId::Disconnect)},
        {text(StringId::Configure), text(StringId::End)},
        {window("&Download")},
        {window("&Upload")},
        {window("Disco&ver")},
        {window("E&xit")},
        {window("&File")},
        {window("&Help")}};
    std::map<QChar, QString> mainTaken;
    for (const QStringList& captions : mainControls) {
      std::map<QChar, QString> own;
      for (const QString& caption : captions) own[Mnemonic(caption)] = caption;
      for (const auto& [letter, caption] : own) {
        const auto [at, added] = mainTaken.emplace(letter, caption);
        EXPECT_TRUE(added) << caption.toStdString() << " and " << at->second.toStdString();
      }
    }
    CSheets sheet;
    for (QWidget* page : {static_cast<QWidget*>(&sheet.RemotePage()),
                          static_cast<QWidget*>(&sheet.TeachInPage())}) {
      std::map<QChar, QString> taken = mainTaken;
      for (const auto* button : page->findChildren<QAbstractButton*>()) {
        const QChar letter = Mnemonic(button->text());
        if (letter.isNull()) continue;
        const auto [at, added] = taken.emplace(letter, button->text());
        const bool curtainsOwn = button->text() == QStringLiteral("In&vert") &&
                                 at->second == QStringLiteral("Disco&ver");
        EXPECT_TRUE(added || curtainsOwn)
            << button->text().toStdString() << " and " << at->second.toStdString();
      }
    }
  }
}

// The texts marked outside Qt code reach the screen: the measure names in the
// lists and the captions of the picture.
TEST(Translations, TheMeasureListsAndThePictureShowTheSelectedLanguage) {
  VirtualTimePlatform platform;  // the device never connects
  CVirtualQX4 device(platform);
  const auto transmitterLabelWidth = [&device] {
    return VirtualQX4Ctrl(device).Layout().transmitterLabel.Width();
  };
  const int english = transmitterLabelWidth();
  for (const char* suffix : {"Deu", "Esp", "Fra", "Ita"}) {
    SCOPED_TRACE(suffix);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QmFile(suffix)));
    QCoreApplication::installTranslator(&translator);
    CSheets sheet;
    const auto* list = qobject_cast<QComboBox*>(sheet.RemotePage().Control(PageId::kMeasure1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->itemText(2), translator.translate("Measures", "Top Beam Dark"));
    EXPECT_NE(transmitterLabelWidth(), english);
    QCoreApplication::removeTranslator(&translator);
  }
}

// Each language's start page, written at build time, speaks that language and
// names the buttons as that language's translation does.
TEST(Translations, EachLanguageHasAStartPageNamingTheButtonsAsTheProgramDoes) {
  const struct {
    const char* context;
    const char* source;
  } buttons[] = {{"qx4::CHostDlg", "Disco&ver"},
                 {"StringTable", "Co&nnect"},
                 {"StringTable", "&Configure"},
                 {"qx4::CHostDlg", "&Download"},
                 {"qx4::CHostDlg", "&Upload"}};
  for (const LanguageRow& row : LanguageTable::kRows) {
    SCOPED_TRACE(row.suffix);
    const QString path = CWebBrowser2::DefaultPage(QStringLiteral(QX4_PROGRAM_FOLDER), row.id);
    if (row.id != LanguageTable::kEnglish) {
      EXPECT_TRUE(path.endsWith(QStringLiteral("index%1.htm").arg(QLatin1String(row.suffix))));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(page.contains(
        QStringLiteral("<html lang=\"%1\">").arg(QLocale(row.language).name().left(2))));
    EXPECT_FALSE(page.contains(QStringLiteral("{{")));
    QTranslator translator;
    ASSERT_TRUE(translator.load(QmFile(row.suffix)));
    for (const auto& b : buttons) {
      QString name = translator.translate(b.context, b.source);
      if (name.isEmpty()) name = QString::fromUtf8(b.source);
      name.remove(QLatin1Char('&'));
      EXPECT_TRUE(page.contains(QStringLiteral("<b>%1</b>").arg(name))) << name.toStdString();
    }
  }
}

}  // namespace
}  // namespace qx4
