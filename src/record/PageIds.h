// The configuration pages' controls by their template ids. Each control's
// object name is its id; a radio group is found by its first button.
#pragma once

namespace qx4::PageId {

// "Remote Prog."
inline constexpr int kSoftware = 1100;
inline constexpr int kHardware = 1101;
inline constexpr int kBaud = 1102;
inline constexpr int kBinary = 1103;
inline constexpr int kAscii = 1104;
inline constexpr int kCyclical = 1105;
inline constexpr int kDigitalChange = 1106;
inline constexpr int kOnRequest = 1107;
inline constexpr int kAnalogueChange = 1108;
inline constexpr int kNormal = 1109;
inline constexpr int kTeachInDetection = 1110;
inline constexpr int kAbsolute = 1111;
inline constexpr int kRelative = 1112;
inline constexpr int kNormallyOpen = 1113;
inline constexpr int kNormallyClosed = 1114;
inline constexpr int kOutputDelayed = 1115;
inline constexpr int kDelay = 1116;
inline constexpr int kMeasure1 = 1117;
inline constexpr int kMeasure2 = 1118;
inline constexpr int kShortProtocol = 1119;
inline constexpr int kOutputHold = 1120;
inline constexpr int kStopToggle = 1121;
// Its first and last control id: every id between belongs to the page.
inline constexpr int kFirstRemoteProg = kSoftware;
inline constexpr int kLastRemoteProg = kStopToggle;
inline constexpr int kRequest = 32774;
inline constexpr int kRestore = 32775;

// "TEACH-IN"
inline constexpr int kFromBeam = 1300;
inline constexpr int kToBeam = 1301;
inline constexpr int kAdd = 1302;
inline constexpr int kClear = 1303;
inline constexpr int kInvert = 1304;

}  // namespace qx4::PageId
