/*
 * Loads the translation of one table row, installs it with Qt, and then fills a map of string
 * table texts that a callback serves to the core. Translators, map and callback belong together:
 * Release takes all of them down before a new set goes in, and the destructor does the same
 * because the callback refers to this object.
 */
#include "app/LanguageSelector.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <utility>

#include "app/HostSettings.h"
#include "app/LanguageTable.h"
#include "app/TextMarks.h"
#include "device/StringTable.h"

namespace qx4 {

LanguageSelector::LanguageSelector(QString programFolder) : folder(std::move(programFolder)) {}

LanguageSelector::~LanguageSelector() {
  Release();
}

bool LanguageSelector::SelectLanguage(int id) {
  const LanguageRow* row = LanguageTable::Find(id);
  if (!row) return false;
  // An absolute path: a bare name would also be looked for in the current folder.
  const QString file = QDir(folder).absoluteFilePath(LanguageTable::TranslationFile(*row));
  auto loaded = std::make_unique<QTranslator>();
  if (!QFileInfo::exists(file) || !loaded->load(file)) {
    // A missing or unloadable file is acceptable only for English, whose texts are already in the
    // code.
    if (row->id != LanguageTable::kEnglish) return false;
    loaded.reset();  // the built-in English texts
  }
  // Nothing before this point changes the installed state, so a failed selection keeps the former
  // language.
  Release();
  program = std::move(loaded);
  if (program) QCoreApplication::installTranslator(program.get());
  const QLocale locale(row->language);
  if (row->id != LanguageTable::kEnglish) {
    auto buttons = std::make_unique<QTranslator>();
    if (buttons->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      qtButtons = std::move(buttons);
      QCoreApplication::installTranslator(qtButtons.get());
    }
  }
  // Must follow installTranslator, because translate() searches the installed translators.
  InstallStringTable();
  QLocale::setDefault(locale);
  return true;
}

void LanguageSelector::SelectLanguage(HostSettings& settings) {
  if (!SelectLanguage(settings.languageId)) settings.languageId = LanguageTable::kEnglish;
}

void LanguageSelector::Release() {
  // The callback goes first: it returns references into the map cleared next.
  SetTextTranslation({});
  strings.clear();
  if (qtButtons) QCoreApplication::removeTranslator(qtButtons.get());
  if (program) QCoreApplication::removeTranslator(program.get());
  qtButtons.reset();
  program.reset();
}

void LanguageSelector::InstallStringTable() {
  if (!program) return;
  for (const MarkedText& t : kStringTableMarks)
    strings[t.id] = QCoreApplication::translate(kStringTableContext, t.source).toStdString();
  SetTextTranslation([this](int id, const std::string& english) -> const std::string& {
    const auto it = strings.find(id);
    return it == strings.end() ? english : it->second;
  });
}

}  // namespace qx4
