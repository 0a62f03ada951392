/*
 * Converts between the record's bytes and the page's fields, both ways driven by the one table
 * kRemoteProgBindings, so a control's byte and bit are stated once. Reading picks each field out
 * of its byte; writing starts from the kept bits and adds each field's bits.
 */
#include "record/RemoteProgFields.h"

namespace qx4 {

namespace {
// Sending-mode buttons are ordered Cyclical, Dig., Ana., Request; the record
// counts Cyclical, Dig., Request, Ana. The swap is its own inverse.
constexpr std::array<int, 4> kSendingModeSwap{0, 1, 3, 2};

bool Shown(const FieldBinding& b, int field) {
  return field >= 0 && field < b.choices;
}
}  // namespace

RemoteProgFields RemoteProgFields::FromRecord(const ConfigRecord& record) {
  RemoteProgFields fields;
  for (const FieldBinding& b : kRemoteProgBindings) {
    const int value = record[static_cast<std::size_t>(b.byte)];
    int& field = fields.*b.field;
    switch (b.kind) {
      case FieldKind::Check:
      case FieldKind::Toggle:
      case FieldKind::Radio:
        field = (value >> b.bit) & 1;
        break;
      case FieldKind::Selection:
      case FieldKind::Integer:
        // Copied even when beyond the list's entries; ToRecord then finds it not shown and keeps
        // the record's byte.
        field = value;
        break;
      case FieldKind::SendingMode:
        field = Shown(b, value) ? kSendingModeSwap[static_cast<std::size_t>(value)] : kUnset;
        break;
    }
  }
  return fields;
}

bool RemoteProgFields::ToRecord(ConfigRecord& record) const {
  // Built apart because the loop below still reads the old bytes from record.
  ConfigRecord rebuilt{};
  for (std::size_t i = 0; i < rebuilt.size(); ++i) {
    rebuilt[i] = static_cast<std::uint8_t>(record[i] & kKeptRecordBits[i]);
  }
  for (const FieldBinding& b : kRemoteProgBindings) {
    const int field = this->*b.field;
    const int byte = record[static_cast<std::size_t>(b.byte)];
    int bits = 0;
    switch (b.kind) {
      case FieldKind::Check:
      case FieldKind::Toggle:
        bits = field != 0 ? 1 << b.bit : 0;
        break;
      case FieldKind::Radio:
        // With the field unset, bit 3 and byte 0x08, the old bit 1 is shifted back to 0x08.
        bits = (Shown(b, field) ? field : byte >> b.bit & 1) << b.bit;
        break;
      case FieldKind::Selection:
        bits = Shown(b, field) ? field : byte;
        break;
      case FieldKind::SendingMode:
        bits = Shown(b, field) ? kSendingModeSwap[static_cast<std::size_t>(field)] : byte;
        break;
      case FieldKind::Integer:
        bits = field & 0xFF;  // an invalid delay goes in as its low byte
        break;
    }
    auto& out = rebuilt[static_cast<std::size_t>(b.byte)];
    // Several bindings share a byte, so each adds its bits to those already there.
    out = static_cast<std::uint8_t>(out | bits);
  }
  record = rebuilt;
  return DelayValid();
}

}  // namespace qx4
