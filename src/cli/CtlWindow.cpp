/*
 * Answers the sequences in place of a person at the main window. Ask decides from the kind of
 * question and `forced`, and ShowMessage explains a communication error from the device's last
 * command. Both report through Fail, which prints at once and keeps the first exit code until
 * TakeFailure collects it. The record travels through `pageRecord`: RecordToPages fills it, a
 * command may edit it, and PagesToRecord hands it back for the upload.
 */
#include "cli/CtlWindow.h"

#include <string_view>
#include <utility>

#include "cli/RecordText.h"
#include "device/CurtainFamily.h"
#include "device/StringTable.h"
#include "record/ConfigRecordRules.h"

namespace qx4::cli {

namespace {

// What the record bytes are, for the refusal of a byte no field allows.
constexpr std::string_view kRecordByteNames[kConfigRecordSize]{
    "transmission flags", "baud-rate index", "measure 1",   "measure 2",
    "sending mode",       "detection flags", "output delay"};

// Gives 'C' as "'C' (identify)"; a letter outside the table is only quoted.
std::string CommandName(std::uint8_t letter) {
  constexpr std::pair<char, std::string_view> kNames[] = {
      {'C', "identify"},           {'D', "enter configuration"}, {'E', "end configuration"},
      {'G', "read configuration"}, {'H', "write configuration"}, {'I', "read TEACH-IN"},
      {'J', "write TEACH-IN"},
  };
  for (const auto& [l, name] : kNames) {
    if (l == static_cast<char>(letter))
      return "'" + std::string(1, l) + "' (" + std::string(name) + ")";
  }
  return "'" + std::string(1, static_cast<char>(letter)) + "'";
}

std::string RefusalText(const CVirtualQX4::IdentifyRefusal& refused, const std::string& where) {
  std::string text = "identification refused: '" +
                     std::string(1, static_cast<char>(refused.letter)) + "' reply from " + where +
                     " with ";
  // The letter must be one that FindFamily knows, as the result is dereferenced directly.
  const CurtainFamily& family = *FindFamily(refused.letter);
  // A wrong segment size is named first, because the beam count is judged in segments of that
  // size. A reply of 16 where the family has 8 ends in "16 beams per segment, not 8".
  if (family.replyNamesSegment && refused.beamsPerSegment != family.beamsPerSegment) {
    return text + std::to_string(refused.beamsPerSegment) + " beams per segment, not " +
           std::to_string(family.beamsPerSegment);
  }
  return text + std::to_string(refused.beamCount) + " beams, not 1 to " +
         std::to_string(family.maxSegments) + " segments of " +
         std::to_string(refused.beamsPerSegment);
}

}  // namespace

CtlWindow::CtlWindow(const CVirtualQX4& d, const RealTimePlatform& p, std::string w,
                     std::ostream& e)
    : device(d), platform(p), where(std::move(w)), err(e) {}

ExitCode CtlWindow::TakeFailure() {
  return std::exchange(failure, ExitOk);
}

bool CtlWindow::Ask(SequenceQuestion question) {
  switch (question) {
    case SequenceQuestion::CloseSession:
      return true;
    case SequenceQuestion::ScanCycleExceeded: {
      if (forced) return true;
      std::string text = LoadText(BoxOf(question).stringId);
      // Only the first line of the box text is kept; without a line break `find` gives npos and
      // the whole text stays.
      text = text.substr(0, text.find('\n'));
      Fail(ExitRefused, text + " (" + std::to_string(ScanCycleTime(device.State())) +
                            " ms); nothing written, use --force to write it");
      return false;
    }
    case SequenceQuestion::InvalidTransmissionFlags:
    case SequenceQuestion::InvalidBaudRate:
    case SequenceQuestion::InvalidMeasure1:
    case SequenceQuestion::InvalidMeasure2:
    case SequenceQuestion::InvalidSendingMode:
    case SequenceQuestion::InvalidOutputDelay: {
      if (forced) return true;
      const ConfigRecord& record = device.State().configRecord;
      // The byte is looked up in the device's record rather than taken from the question, so one
      // branch serves all six questions. The index must lie within kRecordByteNames, which means
      // the record must really hold an invalid byte here.
      const int i = FirstInvalidRecordByte(record);
      Fail(ExitRefused, "record byte " + std::to_string(i) + " (" +
                            std::string(kRecordByteNames[static_cast<std::size_t>(i)]) + ") of " +
                            HexBytes(record.data(), kConfigRecordSize) +
                            " is one no field allows; nothing written, use --force to write it");
      return false;
    }
    case SequenceQuestion::KeepPageValues:
    case SequenceQuestion::UploadRecord:
    case SequenceQuestion::UploadTeachIn:
      // What changed is not uploaded: the curtain keeps its values.
      return false;
  }
  return false;
}

bool CtlWindow::ShowMessage(int stringId, MessageKind) {
  if (stringId != StringId::CommunicationError) return false;
  if (platform.Interrupted()) return false;  // the client reports the interrupt
  const CVirtualQX4::CommandOutcome& c = device.LastCommand();
  const std::string text = LoadText(StringId::CommunicationError);
  // The order of the tests matters: a lost link explains the error whatever the command was, and
  // letter 0 means that no command was under way. A stored refusal counts only if the last command
  // was 'C', since a later command may have failed for another reason.
  if (c.linkLost) {
    Fail(ExitConnect, text + " (the connection to " + where + " was lost)");
  } else if (c.letter == 0) {
    Fail(ExitConnect, text + " (could not connect to " + where + ")");
  } else if (const auto& refused = device.RefusedIdentification(); refused && c.letter == 'C') {
    Fail(ExitNoReply, text + " (" + RefusalText(*refused, where) + ")");
  } else {
    Fail(ExitNoReply, text + " (no reply to " + CommandName(c.letter) + " from " + where +
                          " after " + std::to_string(c.transmissions) + " transmissions)");
  }
  return false;
}

bool CtlWindow::PagesToRecord(ConfigRecord& record) {
  record = pageRecord;
  return true;
}

void CtlWindow::AppendItem(const std::string& text) {
  items.push_back(text);
  // Flushed per address, so that a reader on a pipe sees each one as it arrives.
  if (addressOut) *addressOut << text << '\n' << std::flush;
}

void CtlWindow::Fail(ExitCode code, const std::string& message) {
  err << "qx4ctl: " << message << '\n';
  // Later failures are still printed but do not replace the code: ExitRefused followed by
  // ExitNoReply stays ExitRefused.
  if (failure == ExitOk) failure = code;
}

}  // namespace qx4::cli
