// The curtain's 7-byte remote configuration record, in wire order.
#pragma once

#include <array>
#include <cstdint>

namespace qx4 {

inline constexpr int kConfigRecordSize = 7;
using ConfigRecord = std::array<std::uint8_t, kConfigRecordSize>;

// What each byte of the record holds, by position.
namespace RecordByte {
inline constexpr int kEnables =
    0;  // transmission enables, stop toggle, output hold, short protocol
inline constexpr int kBaudIndex = 1;    // index into kBaudRates
inline constexpr int kMeasure1 = 2;     // measure index
inline constexpr int kMeasure2 = 3;     // measure index
inline constexpr int kSendingMode = 4;  // a SendingMode
inline constexpr int kOutput = 5;       // transmission, detection, TEACH-IN mode, output mode
inline constexpr int kDelay = 6;        // output delay in ms
}  // namespace RecordByte

// Measure indices of the record's measure bytes: how many, and those that rules name.
inline constexpr int kMeasureCount = 14;
inline constexpr int kMeasureNone = 0;
inline constexpr int kMeasureBeamArray = 1;
inline constexpr int kMeasureTopBeamDark = 2;
inline constexpr int kMeasureBottomBeamDark = 4;

// The values of the sending-mode byte.
enum SendingMode : std::uint8_t {
  kSendCyclical = 0,
  kSendOnDigitalChange = 1,
  kSendOnRequest = 2,
  kSendOnAnalogueChange = 3,
};
inline constexpr int kSendingModeCount = 4;

// Baud rates of the record's baud index byte, by index; also the entries of the selection.
inline constexpr std::array<int, 4> kBaudRates{9600, 19200, 38400, 57600};

// The curtain may report any byte there; an index outside the table is clamped
// into it so that no caller reads past it.
int BaudRateForIndex(int index);

}  // namespace qx4
