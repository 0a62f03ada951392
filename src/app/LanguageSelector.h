// Switches the user interface to one language of the language table: the
// program's own translation from the program's folder, Qt's translation of its
// standard buttons, the string table's rows and the default locale.
#pragma once

#include <QString>
#include <QTranslator>
#include <map>
#include <memory>
#include <string>

namespace qx4 {

class HostSettings;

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
  // Selects the language of `settings`; one that cannot be selected becomes
  // English, which is what the settings then save.
  void SelectLanguage(HostSettings& settings);
  // Back to the built-in English texts; the locale stays.
  void Release();

 private:
  void InstallStringTable();

  QString folder;
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qtButtons;
  // The string table's rows in the selected language, by id.
  std::map<int, std::string> strings;
};

}  // namespace qx4
