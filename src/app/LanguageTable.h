// The five user-interface languages by their primary language id, with the
// file names of their translations and guides.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>

namespace qx4 {

struct LanguageRow {
  std::uint16_t id;
  const char* suffix;  // "Deu": QX4LANHostDeu.qm, QX4LANHostDeu.pdf
  QLocale::Language language;
};

class LanguageTable {
 public:
  static constexpr std::uint16_t kEnglish = 9;

  // The row of the low 16 bits of `id`; null outside the table.
  static const LanguageRow* Find(int id);
  // The language of the system's primary language; English for any other.
  static std::uint16_t DefaultLanguageId(QLocale::Language system);
  // "QX4LANHostDeu.qm" and the like.
  static QString TranslationFile(const LanguageRow& row);
  // The guide of `id`; the English one for any id outside the table.
  static QString GuideFile(int id);

  static const std::array<LanguageRow, 5> kRows;
};

}  // namespace qx4
