// The rules around the configuration record: the exchange with the pages, the
// default record, the scan-cycle estimate and the texts of its selections.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "device/ConfigRecord.h"
#include "device/DeviceState.h"
#include "record/RemoteProgFields.h"
#include "record/TeachInPageFields.h"

namespace qx4 {

// Entries of both measure selections, by record index.
inline constexpr std::array<std::string_view, kMeasureCount> kMeasureTexts{
    "",
    "Beams Status Array",
    "Top Beam Dark",
    "Top Beam Light",
    "Bottom Beam Dark",
    "Bottom Beam Light",
    "Middle Beam Dark",
    "Middle Beam Light",
    "Total Beams Dark",
    "Total Beams Light",
    "Contig. Beams Dark",
    "Contig. Beams Light",
    "Transitions Dark",
    "Transitions Light ",
};

// Record to pages (toDevice false): fills both pages' fields, always true.
// Pages to record (toDevice true): rebuilds the record from the remote page's
// fields and returns whether they were valid. The Qt sheet takes the fields from
// its controls before the exchange and refreshes its controls after it.
bool ExchangeConfiguration(RemoteProgFields& remoteProg, TeachInPageFields& teachIn,
                           ConfigRecord& record, bool toDevice);

// The first record byte that no field of the page can give: byte 0 with one of
// its bits 2 to 4 set, a baud index outside kBaudRates, a measure index of
// kMeasureCount or more, a sending mode of kSendingModeCount or more, or a delay
// above RemoteProgFields::kMaxDelay ms. −1 when every byte is one a field can give.
// Byte 5 is never refused: its bits 4, 5 and 7 are the curtain's own.
int FirstInvalidRecordByte(const ConfigRecord& record);

// 1, 3, 1, 0, 0, 0, 100: software enable, 57600 baud, beam array, cyclical.
void SetDefaultConfiguration(ConfigRecord& record);

// Estimated milliseconds per scan cycle: the curtain's scan for its family and
// segments, plus, when the record enables transmission, one cycle's characters
// at the record's baud rate.
int ScanCycleTime(const DeviceState& state);

// Record index of a measure text (the trailing blank of the list ignored) or of
// a baud rate; none when unknown.
std::optional<int> MeasureIndexOf(std::string_view text);
// The text without its trailing blanks, as some measure entries carry them.
std::string_view TrimTrailingBlanks(std::string_view text);
std::optional<int> BaudIndexOf(int baudRate);

}  // namespace qx4
