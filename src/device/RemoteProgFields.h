// The fields of the "Remote Prog." page, one per control, and their mapping to
// the configuration record. The Qt page binds its controls to these fields.
#pragma once

#include <array>
#include <cstdint>

#include "device/ConfigRecord.h"

namespace qx4 {

struct RemoteProgFields {
  // Check boxes: 0 or 1.
  int software = 0;
  int hardware = 0;
  int stopToggle = 0;
  int outputHold = 0;
  int shortProtocol = 0;
  // Combo box selections; -1 when nothing is selected.
  int baudIndex = 0;
  int measure1 = 0;
  int measure2 = 0;
  // Radio groups: button index, -1 for none.
  int sendingMode = 0;   // Cyclical, Dig. Output Change, Ana. Output Change, On Request
  int transmission = 0;  // Binary, ASCII
  int detection = 0;     // Normal, TEACH-IN
  int teachInMode = 0;   // Absolute, Relative
  int outputMode = 0;    // N. Open, N. Closed
  int outputDelayed = 0;
  int delay = 0;  // ms, valid 0..200

  static constexpr int kMinDelay = 0;
  static constexpr int kMaxDelay = 200;
  static constexpr int kNoButton = -1;

  // Fields as the record shows them.
  static RemoteProgFields FromRecord(const ConfigRecord& record);
  // Rebuilds `record` from the fields (byte 5 keeps its bits 4, 5 and 7), even
  // when the delay is out of range; returns whether the delay is valid.
  bool ToRecord(ConfigRecord& record) const;
  bool DelayValid() const { return delay >= kMinDelay && delay <= kMaxDelay; }

  bool operator==(const RemoteProgFields&) const = default;
};

// How a page control maps onto the record.
enum class FieldKind : std::uint8_t {
  Check,        // one bit, set when the field is not 0
  Radio,        // one bit, set by button 1 of a pair
  Selection,    // the whole byte is the selection index
  SendingMode,  // the whole byte, buttons 0, 1, 2, 3 <-> values 0, 1, 3, 2
  Integer,      // the whole byte is the value
};

struct FieldBinding {
  int controlId;  // the page control (first button of a radio group)
  int RemoteProgFields::*field;
  int byte;
  int bit;  // -1 for whole-byte kinds
  FieldKind kind;
};

inline constexpr std::array<FieldBinding, 15> kRemoteProgBindings{{
    {1100, &RemoteProgFields::software, 0, 0, FieldKind::Check},
    {1101, &RemoteProgFields::hardware, 0, 1, FieldKind::Check},
    {1121, &RemoteProgFields::stopToggle, 0, 5, FieldKind::Check},
    {1120, &RemoteProgFields::outputHold, 0, 6, FieldKind::Check},
    {1119, &RemoteProgFields::shortProtocol, 0, 7, FieldKind::Check},
    {1102, &RemoteProgFields::baudIndex, 1, -1, FieldKind::Selection},
    {1117, &RemoteProgFields::measure1, 2, -1, FieldKind::Selection},
    {1118, &RemoteProgFields::measure2, 3, -1, FieldKind::Selection},
    {1105, &RemoteProgFields::sendingMode, 4, -1, FieldKind::SendingMode},
    {1103, &RemoteProgFields::transmission, 5, 6, FieldKind::Radio},
    {1109, &RemoteProgFields::detection, 5, 3, FieldKind::Radio},
    {1111, &RemoteProgFields::teachInMode, 5, 2, FieldKind::Radio},
    {1113, &RemoteProgFields::outputMode, 5, 1, FieldKind::Radio},
    {1115, &RemoteProgFields::outputDelayed, 5, 0, FieldKind::Check},
    {1116, &RemoteProgFields::delay, 6, -1, FieldKind::Integer},
}};

// Bits of each record byte that the page does not own and that are kept as the
// curtain sent them; byte 0 bits 2 to 4 are owned by nothing and written 0.
inline constexpr ConfigRecord kKeptRecordBits{0x00, 0x00, 0x00, 0x00, 0x00, 0xB0, 0x00};

}  // namespace qx4
