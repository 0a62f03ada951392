/*
 * Holds the language rows and derives everything else from them by linear search: an id leads to a
 * row, and a row's suffix to its file names.
 */
#include "app/LanguageTable.h"

#include <algorithm>

namespace qx4 {

// clang-format off
const std::array<LanguageRow, 5> LanguageTable::kRows{{
    {7, "Deu", QLocale::German},
    {9, "Eng", QLocale::English},
    {10, "Esp", QLocale::Spanish},
    {12, "Fra", QLocale::French},
    {16, "Ita", QLocale::Italian},
}};
// clang-format on

const LanguageRow* LanguageTable::Find(int id) {
  // Only the low 16 bits count: 65545 (0x10009) finds English, while -1 becomes 65535 and finds
  // nothing.
  const auto low = static_cast<std::uint16_t>(id & 0xFFFF);
  const auto it =
      std::find_if(kRows.begin(), kRows.end(), [low](const LanguageRow& r) { return r.id == low; });
  return it == kRows.end() ? nullptr : &*it;
}

std::uint16_t LanguageTable::DefaultLanguageId(QLocale::Language system) {
  const auto it = std::find_if(kRows.begin(), kRows.end(),
                               [system](const LanguageRow& r) { return r.language == system; });
  return it == kRows.end() ? kEnglish : it->id;
}

QString LanguageTable::TranslationFile(const LanguageRow& row) {
  return QStringLiteral("QX4LANHost%1.qm").arg(QLatin1String(row.suffix));
}

QString LanguageTable::GuideFile(int id) {
  const LanguageRow* row = Find(id);
  // The fallback lookup can be dereferenced because the table has a row for kEnglish; removing
  // that row would break it.
  return QStringLiteral("QX4LANHost%1.pdf")
      .arg(QLatin1String(row ? row->suffix : Find(kEnglish)->suffix));
}

}  // namespace qx4
