// Switches the user interface to one language of the language table: the
// program's own translation from the program's folder, Qt's translation of its
// standard buttons, the string table's rows and the default locale.
#pragma once

#include <QString>
#include <QTranslator>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace qx4 {

class LanguageSelector {
 public:
  // `programFolder`: the only folder the translations are loaded from.
  explicit LanguageSelector(QString programFolder);
  ~LanguageSelector();
  LanguageSelector(const LanguageSelector&) = delete;
  LanguageSelector& operator=(const LanguageSelector&) = delete;

  // False, with nothing changed, for an id outside the table or a language
  // other than English whose translation is missing.
  bool SelectLanguage(int id);
  // Back to the built-in English texts; the locale stays.
  void Release();

 private:
  void InstallStringTable();

  QString folder;
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qtButtons;
  // By string id: the English text translated and its translation.
  std::map<int, std::pair<std::string, std::string>> strings;
};

}  // namespace qx4
