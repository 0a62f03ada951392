// The program's texts by their fixed string ids, in English unless a language
// has replaced them. Ids and texts are the system's own.
#pragma once

#include <functional>
#include <string>

namespace qx4 {

namespace StringId {
inline constexpr int AboutMenu = 101;
inline constexpr int SettingsRoot = 102;
inline constexpr int Connect = 103;
inline constexpr int Disconnect = 104;
inline constexpr int Configure = 105;
inline constexpr int End = 106;
inline constexpr int CloseConnectionAndExit = 107;
inline constexpr int CommunicationError = 108;
inline constexpr int WaitingForConnection = 109;
inline constexpr int Configuring = 110;
inline constexpr int OnLine = 111;
inline constexpr int OffLine = 112;
inline constexpr int Measure1 = 113;
inline constexpr int Measure2 = 114;
inline constexpr int SetValueBetween = 115;
inline constexpr int ScanCycleExceeded = 116;
inline constexpr int FileFilter = 117;
inline constexpr int CantSaveFile = 118;
inline constexpr int CantOpenFile = 119;
inline constexpr int CloseSession = 120;
inline constexpr int RemoteSettingsChanged = 121;
inline constexpr int TeachInChanged = 122;
inline constexpr int MeasuresTab = 124;
inline constexpr int ConfigurationTab = 125;
// The status box after the adapter closed or broke the connection.
inline constexpr int ConnectionLost = 126;
// Discover while another program holds the discovery port.
inline constexpr int DiscoveryPortTaken = 127;
// The message box of a lost link, and the question when the same curtain is back.
inline constexpr int LinkLostPagesKept = 128;
inline constexpr int KeepPageValues = 129;
// The status box while an open link has been silent past the supervision time.
inline constexpr int CurtainSilent = 130;
// An upload refused: the record holds a value that no field of the page gives.
inline constexpr int InvalidTransmissionFlags = 131;
inline constexpr int InvalidBaudRate = 132;
inline constexpr int InvalidMeasure1 = 133;
inline constexpr int InvalidMeasure2 = 134;
inline constexpr int InvalidSendingMode = 135;
inline constexpr int InvalidOutputDelay = 136;
// File > Save off line after a lost session: the pages' edits into the file too?
inline constexpr int SavePageValues = 137;
// The button that ends the wait for a connection.
inline constexpr int Cancel = 138;
// Field validation of the dialog data exchange.
inline constexpr int EnterInteger = 61712;
inline constexpr int EnterPositiveInteger = 61713;
inline constexpr int EnterIntegerBetween = 61714;
inline constexpr int EnterNoMoreCharacters = 61715;
}  // namespace StringId

// The text of `id`; empty for an id the table does not hold.
const std::string& LoadText(int id);

// The program's translation of one row: given the id and its English text,
// the text to show (which must outlive the next SetTextTranslation). Empty: English.
using TextTranslation = std::function<const std::string&(int id, const std::string& english)>;
void SetTextTranslation(TextTranslation translation);

}  // namespace qx4
