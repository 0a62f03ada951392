// The questions the sequences ask the user, by what they ask: a front-end that
// answers without a user (qx4ctl) chooses by these, one that shows a box shows
// each question's text.
#pragma once

#include "device/StringTable.h"
#include "host/MessageKind.h"

namespace qx4 {

enum class SequenceQuestion {
  KeepPageValues,     // the lost session's edits or the curtain's values, at connect
  CloseSession,       // end the configuration session
  UploadRecord,       // the remote settings changed: upload them at the end
  UploadTeachIn,      // the TEACH-IN mask changed: upload it at the end
  ScanCycleExceeded,  // upload a record whose scan cycle is above the limit
  // Upload a record with a byte that no field gives, one question per byte.
  InvalidTransmissionFlags,
  InvalidBaudRate,
  InvalidMeasure1,
  InvalidMeasure2,
  InvalidSendingMode,
  InvalidOutputDelay,
};

// The question about record byte `byte` (FirstInvalidRecordByte).
constexpr SequenceQuestion InvalidRecordQuestion(int byte) {
  switch (byte) {
    case 0:
      return SequenceQuestion::InvalidTransmissionFlags;
    case 1:
      return SequenceQuestion::InvalidBaudRate;
    case 2:
      return SequenceQuestion::InvalidMeasure1;
    case 3:
      return SequenceQuestion::InvalidMeasure2;
    case 4:
      return SequenceQuestion::InvalidSendingMode;
    default:
      return SequenceQuestion::InvalidOutputDelay;
  }
}

struct QuestionBox {
  int stringId;
  MessageKind kind;
};

// The text and the box a window shows for `question`.
constexpr QuestionBox BoxOf(SequenceQuestion question) {
  switch (question) {
    case SequenceQuestion::KeepPageValues:
      return {StringId::KeepPageValues, MessageKind::Question};
    case SequenceQuestion::CloseSession:
      return {StringId::CloseSession, MessageKind::Question};
    case SequenceQuestion::UploadRecord:
      return {StringId::RemoteSettingsChanged, MessageKind::Question};
    case SequenceQuestion::UploadTeachIn:
      return {StringId::TeachInChanged, MessageKind::Question};
    case SequenceQuestion::ScanCycleExceeded:
      return {StringId::ScanCycleExceeded, MessageKind::Warning};
    case SequenceQuestion::InvalidTransmissionFlags:
      return {StringId::InvalidTransmissionFlags, MessageKind::Error};
    case SequenceQuestion::InvalidBaudRate:
      return {StringId::InvalidBaudRate, MessageKind::Error};
    case SequenceQuestion::InvalidMeasure1:
      return {StringId::InvalidMeasure1, MessageKind::Error};
    case SequenceQuestion::InvalidMeasure2:
      return {StringId::InvalidMeasure2, MessageKind::Error};
    case SequenceQuestion::InvalidSendingMode:
      return {StringId::InvalidSendingMode, MessageKind::Error};
    case SequenceQuestion::InvalidOutputDelay:
      return {StringId::InvalidOutputDelay, MessageKind::Error};
  }
  return {StringId::InvalidOutputDelay, MessageKind::Error};
}

}  // namespace qx4
