/*
 * Looks up interface texts by number in a constant table and, when a translation function is
 * installed, passes the English row through it. LoadText takes both the table and the translation
 * from accessor functions that build them on first use, so a lookup during another file's static
 * initialisation already finds them. Nothing locks the translation, so SetTextTranslation must not
 * run while another thread is inside LoadText.
 */
#include "device/StringTable.h"

#include <map>
#include <utility>

namespace qx4 {

namespace {
// Each id may have only one row, since a map holds one entry per key and would silently drop a
// second. Placeholders such as %d and %1 are stored and returned unfilled, so a changed text must
// keep the form its user expects.
const std::map<int, std::string>& Table() {
  // clang-format off
  static const std::map<int, std::string> table{
      {StringId::AboutMenu, "&About QX4LAN Host..."},
      {StringId::SettingsRoot, "MORVANE"},
      {StringId::Connect, "Co&nnect"},
      {StringId::Disconnect, "Disco&nnect"},
      {StringId::Configure, "&Configure"},
      {StringId::End, "&End"},
      {StringId::CloseConnectionAndExit, "Close connection and exit?"},
      {StringId::CommunicationError, "Communication error!"},
      {StringId::WaitingForConnection, "Waiting for connection..."},
      {StringId::Configuring, "Configuring..."},
      {StringId::OnLine, "On line"},
      {StringId::OffLine, "Off line"},
      {StringId::Measure1, "Measure\n     1"},
      {StringId::Measure2, "Measure\n     2"},
      {StringId::SetValueBetween, "Set a value between 1 and %d."},
      {StringId::ScanCycleExceeded, "This configuration exceeds 20ms/scan cycle.\nDo you wish to continue?"},
      {StringId::FileFilter, "QX4 Configutation File (*.QX4)|*.QX4||"},
      {StringId::CantSaveFile, "Can't save file!"},
      {StringId::CantOpenFile, "Can't open file!"},
      {StringId::CloseSession, "Close configuration session?"},
      {StringId::RemoteSettingsChanged, "Remote Settings changed. Upload now?"},
      {StringId::TeachInChanged, "TEACH-IN changed. Upload now?"},
      {StringId::MeasuresTab, "Measures"},
      {StringId::ConfigurationTab, "Configuration"},
      {StringId::ConnectionLost, "Connection lost"},
      {StringId::DiscoveryPortTaken, "UDP port 30303 is used by another program, so adapters cannot be discovered.\nClose that program and press Discover again, or type the adapter's address."},
      {StringId::LinkLostPagesKept, "The connection to the curtain was lost.\nThe values on the pages are kept: File > Save writes them to a file, and after connecting again they can be uploaded."},
      {StringId::KeepPageValues, "The pages still hold the values from before the connection was lost.\nKeep them and upload them later? No shows the curtain's values."},
      {StringId::CurtainSilent, "Curtain silent"},
      {StringId::InvalidTransmissionFlags, "The record's transmission flags are ones no field allows. Nothing was sent."},
      {StringId::InvalidBaudRate, "The record's baud rate is one no field allows. Nothing was sent."},
      {StringId::InvalidMeasure1, "The record's Measure 1 is one no field allows. Nothing was sent."},
      {StringId::InvalidMeasure2, "The record's Measure 2 is one no field allows. Nothing was sent."},
      {StringId::InvalidSendingMode, "The record's sending mode is one no field allows. Nothing was sent."},
      {StringId::InvalidOutputDelay, "The record's output delay is one no field allows. Nothing was sent."},
      {StringId::SavePageValues, "Save the values shown on the pages?\nNo saves the values the curtain last held."},
      {StringId::Cancel, "Cancel"},
      {StringId::EnterInteger, "Please enter an integer."},
      {StringId::EnterPositiveInteger, "Please enter a positive integer."},
      {StringId::EnterIntegerBetween, "Please enter an integer between %1 and %2."},
      {StringId::EnterNoMoreCharacters, "Please enter no more than %1 characters."},
  };
  // clang-format on
  return table;
}

// Returned as a modifiable reference so that SetTextTranslation assigns the very object LoadText
// calls. It starts as an empty std::function, which tests false and so selects English.
TextTranslation& Translation() {
  static TextTranslation translation;
  return translation;
}
}  // namespace

const std::string& LoadText(int id) {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::string empty;
  const auto& table = Table();
  const auto it = table.find(id);
  if (it == table.end()) return empty;
  const auto& translation = Translation();
  // Both branches are const std::string lvalues, so the result refers to the stored text and no
  // temporary is made. A translation type returning by value would leave the caller with a
  // dangling reference.
  return translation ? translation(id, it->second) : it->second;
}

// Passing an empty function brings English back. The previous function is replaced, so texts it
// owned must not be used afterwards.
void SetTextTranslation(TextTranslation translation) {
  Translation() = std::move(translation);
}

}  // namespace qx4
