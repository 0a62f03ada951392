/*
 * Converts, checks and interprets the configuration record, whose bytes are addressed by position.
 * One function moves it to and from the page fields, another tests it against a table of rules,
 * and the cycle estimate adds sending time to scanning time. The lookups turn a text or rate into
 * its table index.
 */
#include "record/ConfigRecordRules.h"

#include "device/DeviceConstants.h"

namespace qx4 {

bool ExchangeConfiguration(RemoteProgFields& remoteProg, TeachInPageFields& teachIn,
                           ConfigRecord& record, bool toDevice) {
  if (toDevice) return remoteProg.ToRecord(record);
  // Reading from the device also empties both teach-in beam fields; the other direction leaves
  // them alone and can fail.
  remoteProg = RemoteProgFields::FromRecord(record);
  teachIn.fromBeam.clear();
  teachIn.toBeam.clear();
  return true;
}

int FirstInvalidRecordByte(const ConfigRecord& record) {
  struct ByteRule {
    std::uint8_t reservedBits;  // written as 0 by the page
    int largest;
  };
  static constexpr ByteRule kRules[kConfigRecordSize]{
      {0x1C, 0xFF},
      {0, static_cast<int>(kBaudRates.size()) - 1},
      {0, static_cast<int>(kMeasureTexts.size()) - 1},
      {0, static_cast<int>(kMeasureTexts.size()) - 1},
      {0, kSendingModeCount - 1},
      {0, 0xFF},
      {0, RemoteProgFields::kMaxDelay},
  };
  for (int i = 0; i < kConfigRecordSize; ++i) {
    const int value = record[static_cast<std::size_t>(i)];
    // Either test rejects a byte: in byte 0, 0x04 hits the reserved mask 0x1C, while 0xE3 passes.
    // The lowest failing position is returned.
    if ((value & kRules[i].reservedBits) != 0 || value > kRules[i].largest) return i;
  }
  return -1;
}

void SetDefaultConfiguration(ConfigRecord& record) {
  record = {1, 3, 1, 0, 0, 0, 100};
}

int ScanCycleTime(const DeviceState& state) {
  const ConfigRecord& record = state.configRecord;
  const int segments = state.Segments();
  const double perSegment = state.Family().scanMsPerSegment;
  // Adding 0.5 before the cast rounds to the nearest millisecond, so 7.6 becomes 8.
  const int base = static_cast<int>(perSegment * segments + 0.025 * state.beamCount + 0.5);
  if (record[RecordByte::kEnables] == 0) return base;

  // The baud byte may hold any index the curtain sent; BaudRateForIndex clamps it into
  // 0..3, so an unknown index is estimated at the nearest rate of the table.
  const double msPerChar = 10000.0 / BaudRateForIndex(record[RecordByte::kBaudIndex]);
  const bool ascii = (record[RecordByte::kOutput] & device::RecordAsciiBit) != 0;
  const int beamBytes = state.BytesPerSegment() * segments;
  int chars = 0;
  if (record[RecordByte::kMeasure1] == kMeasureBeamArray) {
    // ASCII sends two characters per beam byte: 6 bytes count as 17 characters, against 11 in
    // binary.
    chars = (ascii ? 2 * beamBytes : beamBytes) + 5;
  } else if (record[RecordByte::kMeasure1] > kMeasureBeamArray) {
    chars = ascii ? 7 : 5;
  }
  if (record[RecordByte::kMeasure2] > kMeasureBeamArray) chars += ascii ? 4 : 2;
  return base + static_cast<int>(chars * msPerChar + 0.5);
}

std::optional<int> MeasureIndexOf(std::string_view text) {
  for (std::size_t i = 0; i < kMeasureTexts.size(); ++i) {
    // Both sides are trimmed, so trailing padding never prevents a match, but leading blanks still
    // count.
    if (TrimTrailingBlanks(kMeasureTexts[i]) == TrimTrailingBlanks(text))
      return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<int> BaudIndexOf(int baudRate) {
  for (std::size_t i = 0; i < kBaudRates.size(); ++i) {
    if (kBaudRates[i] == baudRate) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace qx4
