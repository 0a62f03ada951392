// Text forms of the configuration record, the dip switches and the TEACH-IN
// mask for qx4ctl: printed as "key: value" lines, parsed from option values.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "device/DeviceState.h"
#include "record/RemoteProgFields.h"

namespace qx4::cli {

// The record's baud rates as "9600, 19200, 38400 or 57600", for help and messages.
const std::string& BaudRateList();

// Names as "a, b or c" (`last` "or") or as "a|b|c" (`between` "|"), for help and messages.
std::string NameList(std::span<const std::string_view> names, std::string_view between = ", ",
                     std::string_view last = " or ");

// A whole decimal integer; none when the text holds anything else.
std::optional<int> ParseInt(std::string_view text);

// Bytes as "01 03 64".
std::string HexBytes(const std::uint8_t* data, int length);
// Hexadecimal bytes, with or without blanks, commas or colons between pairs.
std::optional<std::vector<std::uint8_t>> ParseHexBytes(std::string_view text);

// The record byte by byte and field by field, with the scan-cycle estimate.
void PrintRecord(std::ostream& out, const DeviceState& state);
void PrintModel(std::ostream& out, const DeviceState& state);
void PrintTeachIn(std::ostream& out, const DeviceState& state);

// Beams whose bit is set, as 1-based ranges "1-10,40"; "-" when none.
std::string BeamRanges(const DeviceState& state, const BeamArray& array, int beams);
// Parses "1-10,40" into 0-based beam ranges; none when malformed.
std::optional<std::vector<std::pair<int, int>>> ParseBeamRanges(std::string_view text);

// Names of a radio group's buttons, for printing and for option values.
inline constexpr std::string_view kSendingModeNames[] = {"cyclical", "dig-change", "ana-change",
                                                         "request"};
inline constexpr std::string_view kTransmissionNames[] = {"binary", "ascii"};
inline constexpr std::string_view kDetectionNames[] = {"normal", "teach-in"};
inline constexpr std::string_view kTeachInModeNames[] = {"absolute", "relative"};
inline constexpr std::string_view kOutputModeNames[] = {"open", "closed"};

}  // namespace qx4::cli
