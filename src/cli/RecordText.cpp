/*
 * Converts between device data and the text that qx4ctl prints and reads. The Print functions
 * write "name: value" lines from a DeviceState, using the small name helpers for table indexes.
 * The Parse functions accept only input that is valid as a whole and otherwise return nullopt,
 * without a message. Beams are numbered from 0 inside the program and from 1 in the text, and
 * BeamRanges and ParseBeamRanges do that shift.
 */
#include "cli/RecordText.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "device/DataDecoding.h"
#include "device/DeviceConstants.h"
#include "record/ConfigRecordRules.h"

namespace qx4::cli {

namespace {

// An index outside the table, such as -1, gives "none" instead of reading past the array.
template <std::size_t N>
std::string ButtonName(const std::string_view (&names)[N], int button) {
  if (button >= 0 && static_cast<std::size_t>(button) < N) {
    return std::string(names[static_cast<std::size_t>(button)]);
  }
  return "none";
}

// A blank table entry reads "none", while an index beyond the table is shown as a number, so that
// an odd record byte stays visible.
std::string MeasureName(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < kMeasureTexts.size()) {
    const std::string_view text =
        TrimTrailingBlanks(kMeasureTexts[static_cast<std::size_t>(index)]);
    return text.empty() ? "none" : std::string(text);
  }
  return "index " + std::to_string(index);
}

std::string BaudName(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < kBaudRates.size()) {
    return std::to_string(kBaudRates[static_cast<std::size_t>(index)]);
  }
  return "index " + std::to_string(index);
}

}  // namespace

std::string HexBytes(const std::uint8_t* data, int length) {
  std::string out;
  for (int i = 0; i < length; ++i) {
    // Two digits and the terminator need three characters. The bytes 1 and 171 come out as "01
    // AB", and a length of 0 gives an empty string.
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X", data[i]);
    if (i > 0) out += ' ';
    out += pair;
  }
  return out;
}

const std::string& BaudRateList() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::string list = [] {
    std::string text;
    for (std::size_t i = 0; i < kBaudRates.size(); ++i) {
      if (i > 0) text += i + 1 == kBaudRates.size() ? " or " : ", ";
      text += std::to_string(kBaudRates[i]);
    }
    return text;
  }();
  return list;
}

std::string NameList(std::span<const std::string_view> names, std::string_view between,
                     std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // `last` replaces `between` before the final name: a, b, c with ", " and " or " gives "a, b or
    // c". A single name gets no separator.
    if (i > 0) text += i + 1 == names.size() ? last : between;
    text += names[i];
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: `ec` catches empty text, a leading blank or '+', and overflow, while
  // `end` catches a tail as in "12x". A minus sign is accepted, so callers check the range.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<std::uint8_t>> ParseHexBytes(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  // The first digit of a pair waits here, and -1 means none is waiting. "0A1b, 2C" gives 0A 1B 2C;
  // separators may stand between pairs but not inside one, so "A 1" is refused.
  int high = -1;
  for (char c : text) {
    if (c == ' ' || c == ',' || c == ':') {
      if (high >= 0) return std::nullopt;  // a lone digit
      continue;
    }
    const int d = HexDigitValue(static_cast<std::uint8_t>(c));
    if (d < 0) return std::nullopt;
    if (high < 0) {
      high = d;
    } else {
      // 'A' then '5' gives 10 * 16 + 5 = 165, which is 0xA5.
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + d));
      high = -1;
    }
  }
  // Refuses a digit left without its partner, and text that held only separators or nothing.
  if (high >= 0 || bytes.empty()) return std::nullopt;
  return bytes;
}

void PrintRecord(std::ostream& out, const DeviceState& state) {
  const ConfigRecord& r = state.configRecord;
  // The fields are decoded from the record once; the scan cycle at the end is computed from the
  // whole state, not from these fields.
  const RemoteProgFields f = RemoteProgFields::FromRecord(r);
  out << "record: " << HexBytes(r.data(), kConfigRecordSize) << '\n'
      << "software: " << f.software << '\n'
      << "hardware: " << f.hardware << '\n'
      << "stop-toggle: " << f.stopToggle << '\n'
      << "output-hold: " << f.outputHold << '\n'
      << "short-protocol: " << f.shortProtocol << '\n'
      << "baud: " << BaudName(f.baudIndex) << '\n'
      << "measure1: " << MeasureName(f.measure1) << '\n'
      << "measure2: " << MeasureName(f.measure2) << '\n'
      << "sending-mode: " << ButtonName(kSendingModeNames, f.sendingMode) << '\n'
      << "transmission: " << ButtonName(kTransmissionNames, f.transmission) << '\n'
      << "detection: " << ButtonName(kDetectionNames, f.detection) << '\n'
      << "teachin-mode: " << ButtonName(kTeachInModeNames, f.teachInMode) << '\n'
      << "output-mode: " << ButtonName(kOutputModeNames, f.outputMode) << '\n'
      << "output-delayed: " << f.outputDelayed << '\n'
      << "delay: " << f.delay << '\n'
      << "scan-cycle-ms: " << ScanCycleTime(state) << '\n';
}

void PrintModel(std::ostream& out, const DeviceState& state) {
  char dip[8];
  std::snprintf(dip, sizeof dip, "0x%02X", state.dipSwitches);
  out << "beams-per-segment: " << state.beamsPerSegment << '\n'
      << "segments: " << state.Segments() << '\n'
      << "beams: " << state.beamCount << '\n'
      << "span-beams: " << state.spanBeams << '\n'
      << "dip-switches: " << dip << '\n'
      << "programming-mode: "
      << ((state.dipSwitches & device::ProgrammingModeBit) != 0 ? "remote" : "local") << '\n';
}

void PrintTeachIn(std::ostream& out, const DeviceState& state) {
  // The hex dump covers the mask's TeachInBytes, but the sections stop at `spanBeams`.
  out << "teachin: " << HexBytes(state.teachInMask.data(), state.TeachInBytes()) << '\n'
      << "sections: " << BeamRanges(state, state.teachInMask, state.spanBeams) << '\n';
}

// Collects runs of neighbouring set beams. With beams 0, 1, 2 and 5 set the result is "1-3,6";
// with none set it is "-", which ParseBeamRanges reads back as an empty list.
std::string BeamRanges(const DeviceState& state, const BeamArray& array, int beams) {
  std::string out;
  int k = 0;
  while (k < beams) {
    if (!state.IsBeamSet(k, array)) {
      ++k;
      continue;
    }
    const int first = k;
    while (k + 1 < beams && state.IsBeamSet(k + 1, array)) ++k;
    if (!out.empty()) out += ',';
    out += std::to_string(first + 1);
    if (k > first) out += '-' + std::to_string(k + 1);
    ++k;
  }
  return out.empty() ? "-" : out;
}

// Returns pairs of first and last beam, both inclusive and counted from 0: "1-3,6" becomes (0, 2)
// and (5, 5). "-" is a valid empty list, whereas empty text is an error. Nothing here limits the
// numbers from above or merges overlapping ranges.
std::optional<std::vector<std::pair<int, int>>> ParseBeamRanges(std::string_view text) {
  std::vector<std::pair<int, int>> ranges;
  if (text == "-") return ranges;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    const std::size_t dash = item.find('-');
    const auto first = ParseInt(item.substr(0, dash));
    // Without a dash the item is a single beam, so first and last are equal. With "-5" the part
    // before the dash is empty and ParseInt refuses it.
    const auto last = dash == std::string_view::npos ? first : ParseInt(item.substr(dash + 1));
    // Beam 0 and a reversed range such as "3-1" are refused, and one bad item rejects the whole
    // list.
    if (!first || !last || *first < 1 || *last < *first) return std::nullopt;
    ranges.emplace_back(*first - 1, *last - 1);
  }
  if (ranges.empty()) return std::nullopt;
  return ranges;
}

}  // namespace qx4::cli
