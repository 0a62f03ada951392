#include "device/StringTable.h"

#include <map>
#include <utility>

namespace qx4 {

namespace {
const std::map<int, std::string>& Table() {
  static const std::map<int, std::string> table{
      {101, "&About QX4LAN Host..."},
      {102, "MORVANE"},
      {103, "Co&nnect"},
      {104, "Disco&nnect"},
      {105, "&Configure"},
      {106, "&End"},
      {107, "Close connection and exit?"},
      {108, "Communication error!"},
      {109, "Waiting for connection..."},
      {110, "Configuring..."},
      {111, "On line"},
      {112, "Off line"},
      {113, "Measure\n     1"},
      {114, "Measure\n     2"},
      {115, "Set a value between 1 and %d."},
      {116, "This configuration exceeds 20ms/scan cycle.\nDo you wish to continue?"},
      {117, "QX4 Configutation File (*.QX4)|*.QX4||"},
      {118, "Can't save file!"},
      {119, "Can't open file!"},
      {120, "Close configuration session?"},
      {121, "Remote Settings changed. Upload now?"},
      {122, "TEACH-IN changed. Upload now?"},
      {124, "Measures"},
      {125, "Configuration"},
      {126, "Connection lost"},
      {61712, "Please enter an integer."},
      {61713, "Please enter a positive integer."},
      {61714, "Please enter an integer between %1 and %2."},
      {61715, "Please enter no more than %1 characters."},
  };
  return table;
}

TextTranslation& Translation() {
  static TextTranslation translation;
  return translation;
}
}  // namespace

const std::string& LoadText(int id) {
  static const std::string empty;
  const auto& table = Table();
  const auto it = table.find(id);
  if (it == table.end()) return empty;
  const auto& translation = Translation();
  return translation ? translation(id, it->second) : it->second;
}

void SetTextTranslation(TextTranslation translation) {
  Translation() = std::move(translation);
}

}  // namespace qx4
