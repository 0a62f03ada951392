#include "app/TextMarks.h"

#include <QtGlobal>

#include "device/StringTable.h"

namespace qx4 {

// Every row but the settings root, which is never translated.
// clang-format off
const std::array<MarkedText, 40> kStringTableMarks{{
    {StringId::AboutMenu, QT_TRANSLATE_NOOP("StringTable", "&About QX4LAN Host...")},
    {StringId::Connect, QT_TRANSLATE_NOOP("StringTable", "Co&nnect")},
    {StringId::Disconnect, QT_TRANSLATE_NOOP("StringTable", "Disco&nnect")},
    {StringId::Configure, QT_TRANSLATE_NOOP("StringTable", "&Configure")},
    {StringId::End, QT_TRANSLATE_NOOP("StringTable", "&End")},
    {StringId::CloseConnectionAndExit, QT_TRANSLATE_NOOP("StringTable", "Close connection and exit?")},
    {StringId::CommunicationError, QT_TRANSLATE_NOOP("StringTable", "Communication error!")},
    {StringId::WaitingForConnection, QT_TRANSLATE_NOOP("StringTable", "Waiting for connection...")},
    {StringId::Configuring, QT_TRANSLATE_NOOP("StringTable", "Configuring...")},
    {StringId::OnLine, QT_TRANSLATE_NOOP("StringTable", "On line")},
    {StringId::OffLine, QT_TRANSLATE_NOOP("StringTable", "Off line")},
    {StringId::Measure1, QT_TRANSLATE_NOOP("StringTable", "Measure\n     1")},
    {StringId::Measure2, QT_TRANSLATE_NOOP("StringTable", "Measure\n     2")},
    {StringId::SetValueBetween, QT_TRANSLATE_NOOP("StringTable", "Set a value between 1 and %d.")},
    {StringId::ScanCycleExceeded, QT_TRANSLATE_NOOP("StringTable", "This configuration exceeds 20ms/scan cycle.\nDo you wish to continue?")},
    {StringId::FileFilter, QT_TRANSLATE_NOOP("StringTable", "QX4 Configutation File (*.QX4)|*.QX4||")},
    {StringId::CantSaveFile, QT_TRANSLATE_NOOP("StringTable", "Can't save file!")},
    {StringId::CantOpenFile, QT_TRANSLATE_NOOP("StringTable", "Can't open file!")},
    {StringId::CloseSession, QT_TRANSLATE_NOOP("StringTable", "Close configuration session?")},
    {StringId::RemoteSettingsChanged, QT_TRANSLATE_NOOP("StringTable", "Remote Settings changed. Upload now?")},
    {StringId::TeachInChanged, QT_TRANSLATE_NOOP("StringTable", "TEACH-IN changed. Upload now?")},
    {StringId::MeasuresTab, QT_TRANSLATE_NOOP("StringTable", "Measures")},
    {StringId::ConfigurationTab, QT_TRANSLATE_NOOP("StringTable", "Configuration")},
    {StringId::ConnectionLost, QT_TRANSLATE_NOOP("StringTable", "Connection lost")},
    {StringId::DiscoveryPortTaken, QT_TRANSLATE_NOOP("StringTable", "UDP port 30303 is used by another program, so adapters cannot be discovered.\nClose that program and press Discover again, or type the adapter's address.")},
    {StringId::LinkLostPagesKept, QT_TRANSLATE_NOOP("StringTable", "The connection to the curtain was lost.\nThe values on the pages are kept: File > Save writes them to a file, and after connecting again they can be uploaded.")},
    {StringId::KeepPageValues, QT_TRANSLATE_NOOP("StringTable", "The pages still hold the values from before the connection was lost.\nKeep them and upload them later? No shows the curtain's values.")},
    {StringId::CurtainSilent, QT_TRANSLATE_NOOP("StringTable", "Curtain silent")},
    {StringId::InvalidTransmissionFlags, QT_TRANSLATE_NOOP("StringTable", "The record's transmission flags are ones no field allows. Nothing was sent.")},
    {StringId::InvalidBaudRate, QT_TRANSLATE_NOOP("StringTable", "The record's baud rate is one no field allows. Nothing was sent.")},
    {StringId::InvalidMeasure1, QT_TRANSLATE_NOOP("StringTable", "The record's Measure 1 is one no field allows. Nothing was sent.")},
    {StringId::InvalidMeasure2, QT_TRANSLATE_NOOP("StringTable", "The record's Measure 2 is one no field allows. Nothing was sent.")},
    {StringId::InvalidSendingMode, QT_TRANSLATE_NOOP("StringTable", "The record's sending mode is one no field allows. Nothing was sent.")},
    {StringId::InvalidOutputDelay, QT_TRANSLATE_NOOP("StringTable", "The record's output delay is one no field allows. Nothing was sent.")},
    {StringId::SavePageValues, QT_TRANSLATE_NOOP("StringTable", "Save the values shown on the pages?\nNo saves the values the curtain last held.")},
    {StringId::Cancel, QT_TRANSLATE_NOOP("StringTable", "Cancel")},
    {StringId::EnterInteger, QT_TRANSLATE_NOOP("StringTable", "Please enter an integer.")},
    {StringId::EnterPositiveInteger, QT_TRANSLATE_NOOP("StringTable", "Please enter a positive integer.")},
    {StringId::EnterIntegerBetween, QT_TRANSLATE_NOOP("StringTable", "Please enter an integer between %1 and %2.")},
    {StringId::EnterNoMoreCharacters, QT_TRANSLATE_NOOP("StringTable", "Please enter no more than %1 characters.")},
}};
// clang-format on

// Index 0, the empty entry, needs no translation.
// clang-format off
const std::array<MarkedText, 13> kMeasureNameMarks{{
    {1, QT_TRANSLATE_NOOP("Measures", "Beams Status Array")},
    {2, QT_TRANSLATE_NOOP("Measures", "Top Beam Dark")},
    {3, QT_TRANSLATE_NOOP("Measures", "Top Beam Light")},
    {4, QT_TRANSLATE_NOOP("Measures", "Bottom Beam Dark")},
    {5, QT_TRANSLATE_NOOP("Measures", "Bottom Beam Light")},
    {6, QT_TRANSLATE_NOOP("Measures", "Middle Beam Dark")},
    {7, QT_TRANSLATE_NOOP("Measures", "Middle Beam Light")},
    {8, QT_TRANSLATE_NOOP("Measures", "Total Beams Dark")},
    {9, QT_TRANSLATE_NOOP("Measures", "Total Beams Light")},
    {10, QT_TRANSLATE_NOOP("Measures", "Contig. Beams Dark")},
    {11, QT_TRANSLATE_NOOP("Measures", "Contig. Beams Light")},
    {12, QT_TRANSLATE_NOOP("Measures", "Transitions Dark")},
    {13, QT_TRANSLATE_NOOP("Measures", "Transitions Light ")},
}};
// clang-format on

const std::array<const char*, 4> kViewTextMarks{
    QT_TRANSLATE_NOOP("CurtainRenderer", "Korvex QX4 series"),
    QT_TRANSLATE_NOOP("CurtainRenderer", "TRANSMITTER"),
    QT_TRANSLATE_NOOP("CurtainRenderer", "RECEIVER"),
    QT_TRANSLATE_NOOP("CurtainRenderer", "TEACH-IN"),
};

}  // namespace qx4
