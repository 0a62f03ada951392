// The fields of the "Remote Prog." page, one per control, and their mapping to
// the configuration record. The Qt page binds its controls to these fields.
#pragma once

#include <array>
#include <cstdint>

#include "device/ConfigRecord.h"
#include "record/PageIds.h"

namespace qx4 {

struct RemoteProgFields {
  // Check boxes: 0 or 1.
  int software = 0;
  int hardware = 0;
  int stopToggle = 0;
  int outputHold = 0;
  int shortProtocol = 0;
  // Combo box selections; kUnset when nothing is selected.
  int baudIndex = kUnset;
  int measure1 = kUnset;
  int measure2 = kUnset;
  // Radio groups: button index, kUnset for none.
  int sendingMode = kUnset;   // Cyclical, Dig. Output Change, Ana. Output Change, On Request
  int transmission = kUnset;  // Binary, ASCII
  int detection = kUnset;     // Normal, TEACH-IN
  int teachInMode = kUnset;   // Absolute, Relative
  int outputMode = kUnset;    // N. Open, N. Closed
  int outputDelayed = 0;
  int delay = 0;  // ms, valid kMinDelay..kMaxDelay

  static constexpr int kMinDelay = 0;
  static constexpr int kMaxDelay = 200;
  static constexpr int kUnset = -1;

  // Fields as the record shows them; a sending mode above 3 selects no button.
  static RemoteProgFields FromRecord(const ConfigRecord& record);
  // Rebuilds `record` from the fields (byte 5 keeps its bits 4, 5 and 7), even
  // when the delay is out of range; returns whether the delay is valid. A list
  // or radio group whose field its control cannot show (unset, or beyond its
  // entries) keeps the record's value: what the curtain sent and the page could
  // not show comes back unchanged until the user picks a value.
  bool ToRecord(ConfigRecord& record) const;
  bool DelayValid() const { return delay >= kMinDelay && delay <= kMaxDelay; }

  bool operator==(const RemoteProgFields&) const = default;
};

// How a page control maps onto the record.
enum class FieldKind : std::uint8_t {
  Check,        // one bit, set when the field is not 0
  Toggle,       // the same, of a picture button that flips the field itself
  Radio,        // one bit, set by button 1 of a pair
  Selection,    // the whole byte is the selection index
  SendingMode,  // the whole byte, buttons 0, 1, 2, 3 <-> values 0, 1, 3, 2
  Integer,      // the whole byte is the value
};

struct FieldBinding {
  int controlId;  // the page control (first button of a radio group)
  int RemoteProgFields::*field;
  int byte;
  int bit;      // -1 for whole-byte kinds
  int choices;  // entries of a list or buttons of a radio group; 0 for the others
  FieldKind kind;
};

// In the order in which the page exchanges its controls: a delay that fails
// its check stops the reading there, leaving the fields after it as they were.
// clang-format off
inline constexpr std::array<FieldBinding, 15> kRemoteProgBindings{{
    {PageId::kSoftware, &RemoteProgFields::software, RecordByte::kEnables, 0, 0, FieldKind::Check},
    {PageId::kHardware, &RemoteProgFields::hardware, RecordByte::kEnables, 1, 0, FieldKind::Check},
    {PageId::kBaud, &RemoteProgFields::baudIndex, RecordByte::kBaudIndex, -1, kBaudRates.size(), FieldKind::Selection},
    {PageId::kBinary, &RemoteProgFields::transmission, RecordByte::kOutput, 6, 2, FieldKind::Radio},
    {PageId::kShortProtocol, &RemoteProgFields::shortProtocol, RecordByte::kEnables, 7, 0, FieldKind::Check},
    {PageId::kCyclical, &RemoteProgFields::sendingMode, RecordByte::kSendingMode, -1, kSendingModeCount, FieldKind::SendingMode},
    {PageId::kNormal, &RemoteProgFields::detection, RecordByte::kOutput, 3, 2, FieldKind::Radio},
    {PageId::kAbsolute, &RemoteProgFields::teachInMode, RecordByte::kOutput, 2, 2, FieldKind::Radio},
    {PageId::kNormallyOpen, &RemoteProgFields::outputMode, RecordByte::kOutput, 1, 2, FieldKind::Radio},
    {PageId::kOutputDelayed, &RemoteProgFields::outputDelayed, RecordByte::kOutput, 0, 0, FieldKind::Check},
    {PageId::kDelay, &RemoteProgFields::delay, RecordByte::kDelay, -1, 0, FieldKind::Integer},
    {PageId::kMeasure1, &RemoteProgFields::measure1, RecordByte::kMeasure1, -1, kMeasureCount, FieldKind::Selection},
    {PageId::kMeasure2, &RemoteProgFields::measure2, RecordByte::kMeasure2, -1, kMeasureCount, FieldKind::Selection},
    {PageId::kOutputHold, &RemoteProgFields::outputHold, RecordByte::kEnables, 6, 0, FieldKind::Check},
    {PageId::kStopToggle, &RemoteProgFields::stopToggle, RecordByte::kEnables, 5, 0, FieldKind::Toggle},
}};
// clang-format on

// Bits of each record byte that the page does not own and that are kept as the
// curtain sent them; byte 0 bits 2 to 4 are owned by nothing and written 0.
inline constexpr ConfigRecord kKeptRecordBits{0x00, 0x00, 0x00, 0x00, 0x00, 0xB0, 0x00};

}  // namespace qx4
