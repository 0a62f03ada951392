// Letters, timer ids and intervals of the curtain protocol as the device
// object uses them.
#pragma once

#include <array>
#include <cstdint>

namespace qx4::device {

// Command letters sent to the curtain.
inline constexpr std::uint8_t CmdIdentify = 'C';
inline constexpr std::uint8_t CmdEnterConfiguration = 'D';
inline constexpr std::uint8_t CmdEndConfiguration = 'E';
inline constexpr std::uint8_t CmdReadConfiguration = 'G';
inline constexpr std::uint8_t CmdWriteConfiguration = 'H';
inline constexpr std::uint8_t CmdReadTeachIn = 'I';
inline constexpr std::uint8_t CmdWriteTeachIn = 'J';

// The raw request for one data message, written without a frame.
inline constexpr std::array<std::uint8_t, 2> RequestDataBytes{0x1B, 0x46};

// Timers of the device object, by id.
inline constexpr int SupervisionTimer = 1;
inline constexpr int ReplyTimer = 2;
// Ends the 20 ms settling pause of a short-protocol switch.
inline constexpr int ShortProtocolTimer = 3;

inline constexpr std::uint32_t SupervisionMs = 1000;
inline constexpr std::uint32_t ReplyWaitMs = 2500;
inline constexpr int IdentifyFirstDelayMs = 500;
inline constexpr int CommandFirstDelayMs = 25;
inline constexpr std::uint32_t ShortProtocolSettleMs = 20;

// Wake-up bytes are spaced 25 ms plus one of these, chosen at random.
inline constexpr std::uint32_t WakeUpBaseMs = 25;
inline constexpr std::array<std::uint32_t, 10> WakeUpSpreadMs{1, 31, 3, 23, 5, 19, 7, 17, 11, 13};
inline constexpr int MinWakeUpBytes = 3;
inline constexpr int MaxWakeUpBytes = 100;
// A pause this long in received bytes ends a wake-up phase.
inline constexpr std::uint32_t WakeUpPauseMs = 100;
inline constexpr int MaxTransmissions = 5;

// An adapter that serves one host at a time may close a new connection at once
// while it still holds the old one: a reopened stream must live this long, and
// a closed one is tried again after a pause.
inline constexpr std::uint32_t ReopenSettleMs = 200;
inline constexpr std::uint32_t ReopenRetryMs = 250;
inline constexpr int ReopenAttempts = 5;

// Supervision re-identifies only while bytes still arrive.
inline constexpr std::uint32_t RecentReceiveMs = 250;
inline constexpr int ReidentifyAttempts = 3;

// The state byte of a data message, and the host's marks in lastStateByte that
// make the next data message count as a change.
inline constexpr std::uint8_t ProgrammingModeBit = 0x80;         // also of dipSwitches: 1 = remote
inline constexpr std::uint8_t StateMarkBit = 0x40;               // cleared by every data message
inline constexpr std::uint8_t StateClearedOnSilence = 0x07;      // on a supervision expiry
inline constexpr std::uint8_t StateClearedOnConfiguring = 0x06;  // on the 'd' reply
inline constexpr std::uint8_t StateSetOnConfiguring = 0x01;      // on the 'd' reply

// What the record must say for the short-protocol data mode.
inline constexpr std::uint8_t RecordShortProtocolBit = 0x80;  // of RecordByte::kEnables
inline constexpr std::uint8_t RecordAsciiBit = 0x40;          // of RecordByte::kOutput
inline constexpr int FirstSingleMeasure = 2;                  // measure 1 past the beam array
// Largest value the narrow short protocol's one byte carries; longer curtains switch wide.
inline constexpr int NarrowShortProtocolMax = 254;

}  // namespace qx4::device
