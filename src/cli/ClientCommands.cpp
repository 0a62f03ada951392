/*
 * Runs qx4ctl's commands against a curtain, each as a straight sequence of CtlClient steps. Option
 * text is checked before connecting as far as that is possible without knowing the curtain, so a
 * plain usage error is told with nothing sent. Commands that read or write the record or the
 * TEACH-IN mask then work inside a session, and what they print comes from the client's state.
 * QX4_TRY links the steps: the first one whose code is not ExitOk ends the command with that code.
 * Results go to `out` and messages to the client's error stream.
 */
#include "cli/ClientCommands.h"

#include <charconv>
#include <optional>

#include "cli/Qx4Ctl.h"
#include "cli/RecordText.h"
#include "device/DeviceConstants.h"
#include "device/StringTable.h"
#include "host/EnablingRules.h"
#include "record/ConfigFileStorage.h"
#include "record/ConfigRecordRules.h"
#include "record/ConfigurationFile.h"

namespace qx4::cli {

namespace {

// Longest wait for the data message once the request is written. When it runs out with the link
// still up, Request ends with ExitNoReply.
constexpr int kRequestWaitMs = 2500;
// Lets the short-protocol switch that identification may have started end first.
constexpr int kRequestAfterConnectMs = 50;
// Stops the build if the settle time ever reaches this wait, since a request could then go out
// while the switch is still under way.
static_assert(kRequestAfterConnectMs > static_cast<int>(device::ShortProtocolSettleMs));
// Silence after which watch asks the curtain who it is, to tell a quiet one from a dead link.
constexpr std::uint32_t kWatchSilenceMs = 5000;

// The position in the name table is the number the record field stores: the third name gives 2.
// The match is exact, case included, so an abbreviation gives nullopt and ends as an option error.
template <std::size_t N>
std::optional<int> ButtonIndex(const std::string_view (&names)[N], const std::string& text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<int>(i);
  }
  return std::nullopt;
}

// A number is tried first and is final: one outside the table, such as -1 or the table's own size,
// is refused and not looked up as a name. Only text that is no number goes to the name search.
std::optional<int> MeasureIndex(const std::string& text) {
  if (const auto n = ParseInt(text)) {
    if (*n >= 0 && static_cast<std::size_t>(*n) < kMeasureTexts.size()) return n;
    return std::nullopt;
  }
  return MeasureIndexOf(text);
}

// Applies the record options of write-config to `record`; a message on error.
std::optional<std::string> ApplyRecordEdits(const CtlArguments& a, ConfigRecord& record) {
  // The edits stack in this fixed order, whatever their order on the command line: the default
  // record, raw bytes over it, then single fields. `--baud` together with `--default` therefore
  // changes the default record and not the one passed in.
  bool edited = false;
  if (a.Has("default")) {
    SetDefaultConfiguration(record);
    edited = true;
  }
  if (const auto raw = a.Value("raw")) {
    const auto bytes = ParseHexBytes(*raw);
    // The size must match exactly because the copy below writes as many bytes as were given into
    // an array of fixed size.
    if (!bytes || bytes->size() != record.size())
      return "--raw needs " + std::to_string(kConfigRecordSize) + " hexadecimal bytes";
    std::copy(bytes->begin(), bytes->end(), record.begin());
    edited = true;
  }

  // Read only now, so that fields the user does not name carry over what --default or --raw has
  // just put into the record.
  RemoteProgFields f = RemoteProgFields::FromRecord(record);
  bool fieldEdited = false;
  // Stores one option's value in its field. The caller parses before the call, even for an option
  // that was not given, and that parse of an empty text usually fails. Absence is therefore tested
  // first and is no error; `parsed` counts only once the option is known to be there.
  const auto take = [&](const char* option, int& field, const std::optional<int>& parsed,
                        const char* expected) -> std::optional<std::string> {
    const auto value = a.Value(option);
    if (!value) return std::nullopt;
    if (!parsed)
      return "--" + std::string(option) + " expects " + expected + ", not '" + *value + "'";
    field = *parsed;
    fieldEdited = true;
    return std::nullopt;
  };
  // Any number but 0 and 1 gives nullopt, so `--software 2` is an error and is not read as "on".
  const auto flag = [&](const char* option) -> std::optional<int> {
    const auto v = ParseInt(a.Value(option).value_or(""));
    return v && (*v == 0 || *v == 1) ? v : std::nullopt;
  };
  const auto text = [&](const char* option) { return a.Value(option).value_or(""); };
  // The user gives the rate itself while the field holds its index, so a number that is no listed
  // rate fails here.
  const auto baud = [&]() -> std::optional<int> {
    const auto rate = ParseInt(text("baud"));
    return rate ? BaudIndexOf(*rate) : std::nullopt;
  };
  // Both limits are themselves allowed. Checking here lets a bad --delay be told as an option
  // error, before ToRecord sees it.
  const auto delay = [&]() -> std::optional<int> {
    const auto ms = ParseInt(text("delay"));
    return ms && *ms >= RemoteProgFields::kMinDelay && *ms <= RemoteProgFields::kMaxDelay
               ? ms
               : std::nullopt;
  };
  const std::string measureRange = "a measure name or 0 to " + std::to_string(kMeasureCount - 1);
  const std::string delayRange = std::to_string(RemoteProgFields::kMinDelay) + " to " +
                                 std::to_string(RemoteProgFields::kMaxDelay);
  // A braced list is evaluated from first to last, so every named field is in `f` before the first
  // error is looked for. With several bad options the one highest in this list is reported. The
  // temporary strings behind c_str() outlive the calls that read them.
  const std::optional<std::string> errors[] = {
      take("software", f.software, flag("software"), "0 or 1"),
      take("hardware", f.hardware, flag("hardware"), "0 or 1"),
      take("stop-toggle", f.stopToggle, flag("stop-toggle"), "0 or 1"),
      take("output-hold", f.outputHold, flag("output-hold"), "0 or 1"),
      take("short-protocol", f.shortProtocol, flag("short-protocol"), "0 or 1"),
      take("baud", f.baudIndex, baud(), BaudRateList().c_str()),
      take("measure1", f.measure1, MeasureIndex(text("measure1")), measureRange.c_str()),
      take("measure2", f.measure2, MeasureIndex(text("measure2")), measureRange.c_str()),
      take("sending-mode", f.sendingMode, ButtonIndex(kSendingModeNames, text("sending-mode")),
           NameList(kSendingModeNames).c_str()),
      take("transmission", f.transmission, ButtonIndex(kTransmissionNames, text("transmission")),
           NameList(kTransmissionNames).c_str()),
      take("detection", f.detection, ButtonIndex(kDetectionNames, text("detection")),
           NameList(kDetectionNames).c_str()),
      take("teachin-mode", f.teachInMode, ButtonIndex(kTeachInModeNames, text("teachin-mode")),
           NameList(kTeachInModeNames).c_str()),
      take("output-mode", f.outputMode, ButtonIndex(kOutputModeNames, text("output-mode")),
           NameList(kOutputModeNames).c_str()),
      take("output-delayed", f.outputDelayed, flag("output-delayed"), "0 or 1"),
      take("delay", f.delay, delay(), delayRange.c_str()),
  };
  for (const auto& e : errors) {
    if (e) return e;
  }
  // Skipped when no field was named: --raw or --default alone leaves the record exactly as given,
  // without the changes ToRecord makes to bytes 0 and 5.
  if (fieldEdited) {
    // The page's rules: byte 0 bits 2 to 4 cleared, byte 5 keeps the curtain's bits.
    if (!f.ToRecord(record)) {
      // A delay given by --delay has passed its range check, so this one came with the record or
      // with --raw. Changing just the baud rate of such a record ends here until --delay is given
      // too.
      return "the record's delay of " + std::to_string(f.delay) + " ms is outside " + delayRange +
             "; give --delay";
    }
    edited = true;
  }
  // --force is no edit: alone it ends here as well.
  if (!edited) return "nothing to write; give --raw, --default or a field";
  return std::nullopt;
}

// Mask edits of write-teachin, checked against the connected model.
struct TeachInEdit {
  // The length is checked only after connecting, when the model's mask size is known.
  std::optional<std::vector<std::uint8_t>> raw;
  // First and last beam of each section, both included and counted from 0: `1-10` on the command
  // line is the pair 0 and 9.
  std::vector<std::pair<int, int>> sections;
};

// Checks the form only; byte count and beam numbers have to wait for the model. Exactly one of the
// three options must be given. --clear leaves `edit` empty, which WriteTeachIn turns into a mask
// without sections.
std::optional<std::string> ParseTeachInEdit(const CtlArguments& a, TeachInEdit& edit) {
  const int given = (a.Has("raw") ? 1 : 0) + (a.Has("sections") ? 1 : 0) + (a.Has("clear") ? 1 : 0);
  if (given != 1) return "give one of --raw, --sections or --clear";
  if (const auto raw = a.Value("raw")) {
    edit.raw = ParseHexBytes(*raw);
    if (!edit.raw) return "--raw expects hexadecimal bytes";
  }
  if (const auto sections = a.Value("sections")) {
    const auto ranges = ParseBeamRanges(*sections);
    if (!ranges) return "--sections expects beam ranges such as 1-10,40-52";
    edit.sections = *ranges;
  }
  return std::nullopt;
}

// Without a default label, a compiler that checks switches over enums can point out a new
// enumerator that has no text. The last return serves values outside the listed ones.
const char* AccessText(FileAccess access) {
  switch (access) {
    case FileAccess::Done:
      return "done";
    case FileAccess::NotRegularFile:
      return "not a regular file";
    case FileAccess::CannotOpen:
      return "cannot be opened";
    case FileAccess::CannotRead:
      return "cannot be read";
    case FileAccess::CannotWrite:
      return "cannot be written";
    case FileAccess::ReadOnly:
      return "read-only";
  }
  return "cannot be used";
}

// Says why LoadConfiguration turned a file down. Load asks for it only when the status is not
// Loaded.
const char* RefusalText(ConfigFileStatus status) {
  switch (status) {
    case ConfigFileStatus::Loaded:
      return "loaded";
    case ConfigFileStatus::CutShort:
      return "the file ends inside its header";
    case ConfigFileStatus::BadTag:
      return "no class description at its start";
    case ConfigFileStatus::BadClassName:
      return "not a CVirtualQX4 file";
    case ConfigFileStatus::BadSchema:
      return "unknown schema";
    case ConfigFileStatus::ModelMismatch:
      return "made for the other curtain family";
  }
  return "refused";
}

// Returns from the function it stands in, so it fits only where an ExitCode is returned, not
// inside the lambdas here. The step is evaluated once, and the do-while makes the whole a single
// statement that takes a semicolon.
#define QX4_TRY(step)              \
  do {                             \
    const ExitCode rc_ = (step);   \
    if (rc_ != ExitOk) return rc_; \
  } while (false)

// The program keeps no log: what the link threw away is told when watching ends.
void ReportDrops(CtlClient& c) {
  // Says nothing when no frame was dropped. The counts go to the error stream, so that `out`
  // carries only the watched lines.
  const LinkDropCounts d = c.Device().Link().DropCounts();
  if (d == LinkDropCounts{}) return;
  c.Err() << "qx4ctl: frames dropped by the link: bad checksum " << d.badChecksum << ", overlong "
          << d.overlong << ", queue full " << d.queueFull << '\n';
}

}  // namespace

// Needs no session: connecting already leaves the model and the record in the state.
ExitCode Identify(CtlClient& c, const CtlArguments&, std::ostream& out) {
  QX4_TRY(c.Connect());
  PrintModel(out, c.State());
  PrintRecord(out, c.State());
  return ExitOk;
}

ExitCode Watch(CtlClient& c, const CtlArguments& a, std::ostream& out) {
  // Stays 0 without --count, which means printing until interrupted. A 0 from the user is refused
  // below, so it cannot be taken for "no limit".
  int count = 0;
  if (const auto v = a.Value("count")) {
    const auto n = ParseInt(*v);
    if (!n || *n < 1) {
      c.Err() << "qx4ctl: --count expects a positive number\n";
      return ExitUsage;
    }
    count = *n;
  }
  QX4_TRY(c.Connect());
  const WatchPrinter& printer = c.StartWatch(out, count);
  c.Device().RedrawNextTime();
  const auto ended = [&] { return InterruptRequested().load() || printer.Done(); };
  for (;;) {
    c.RunUntil(
        [&] {
          // Silence ends only this wait, not the command: if the curtain then answers Identify,
          // the loop starts the next wait.
          return ended() || c.State().linkLost ||
                 c.Device().Link().MillisecondsSinceReceive() >= kWatchSilenceMs;
        },
        0);
    // Tested before the link, so an interrupt or a reached count ends with ExitOk even if the link
    // was lost in the same moment.
    if (ended()) {
      ReportDrops(c);
      return ExitOk;
    }
    // A hung or vanished adapter closes nothing: a quiet curtain must still answer.
    if (c.State().linkLost || !c.Device().Identify()) {
      ReportDrops(c);
      return c.LinkLost();
    }
  }
}

// The record is printed before the session ends. A failing EndSession therefore changes the exit
// code but does not withhold the result.
ExitCode ReadConfig(CtlClient& c, const CtlArguments&, std::ostream& out) {
  QX4_TRY(c.Connect());
  QX4_TRY(c.BeginSession());
  QX4_TRY(c.DownloadConfiguration());
  PrintRecord(out, c.State());
  return c.EndSession();
}

// Applies the edits twice: to a throwaway record, to find option errors, and then to the record
// read from the curtain, so that unnamed fields keep the curtain's values.
ExitCode WriteConfig(CtlClient& c, const CtlArguments& a, std::ostream& out) {
  // Option errors show before anything is sent; the probe's delay is valid.
  ConfigRecord probe{};
  SetDefaultConfiguration(probe);
  if (const auto error = ApplyRecordEdits(a, probe)) {
    c.Err() << "qx4ctl: " << *error << '\n';
    return ExitUsage;
  }
  QX4_TRY(c.Connect());
  QX4_TRY(c.BeginSession());
  QX4_TRY(c.DownloadConfiguration());
  // Can fail although the first pass succeeded: the curtain's own record may hold a delay outside
  // the range, which the default record does not.
  if (const auto error = ApplyRecordEdits(a, c.Window().PageRecord())) {
    c.Err() << "qx4ctl: " << *error << '\n';
    return ExitUsage;
  }
  // Has to be set before the upload, since it decides whether a scan cycle over the limit may be
  // written.
  c.Window().Force(a.Has("force"));
  QX4_TRY(c.UploadConfiguration());
  PrintRecord(out, c.State());
  return c.EndSession();
}

ExitCode ReadTeachIn(CtlClient& c, const CtlArguments&, std::ostream& out) {
  QX4_TRY(c.Connect());
  QX4_TRY(c.BeginSession());
  QX4_TRY(c.DownloadTeachIn());
  PrintTeachIn(out, c.State());
  return c.EndSession();
}

// Replaces the whole mask, so nothing is downloaded first: beams outside the given sections end up
// cleared. Checks that need the model run between connecting and opening the session, so a mask
// that does not fit opens none.
ExitCode WriteTeachIn(CtlClient& c, const CtlArguments& a, std::ostream& out) {
  TeachInEdit edit;
  if (const auto error = ParseTeachInEdit(a, edit)) {
    c.Err() << "qx4ctl: " << *error << '\n';
    return ExitUsage;
  }
  QX4_TRY(c.Connect());
  const DeviceState& s = c.State();
  // Starts with no beam set. --clear sends it like this, and sections are added to it.
  BeamArray mask{};
  if (edit.raw) {
    if (static_cast<int>(edit.raw->size()) != s.TeachInBytes()) {
      c.Err() << "qx4ctl: this curtain's TEACH-IN mask has " << s.TeachInBytes() << " bytes\n";
      return ExitUsage;
    }
    std::copy(edit.raw->begin(), edit.raw->end(), mask.begin());
  }
  for (const auto& [first, last] : edit.sections) {
    // `last` counts from 0 and the message from 1. With 48 beams, `1-48` gives 47 and passes,
    // while `1-49` gives 48 and is refused.
    if (last >= s.spanBeams) {
      c.Err() << "qx4ctl: this curtain's sections cover beams 1 to " << s.spanBeams << '\n';
      return ExitUsage;
    }
    for (int k = first; k <= last; ++k) s.SetBeam(k, mask, true);
  }
  QX4_TRY(c.BeginSession());
  // UploadTeachIn takes no mask of its own, so the new one must be in the device before the call.
  c.Device().SetTeachInMask(mask);
  QX4_TRY(c.UploadTeachIn());
  PrintTeachIn(out, s);
  return c.EndSession();
}

// Works without a session. The curtain's settings are checked first, so a request it is not set up
// for is refused here and never sent.
ExitCode Request(CtlClient& c, const CtlArguments&, std::ostream& out) {
  QX4_TRY(c.Connect());
  if (!RequestAllowed(c.WindowState(), c.State())) {
    c.Err() << "qx4ctl: request needs the curtain in remote programming mode and sending on "
               "request\n";
    return ExitRefused;
  }
  // Used as a pause that keeps the link served: the condition holds only on a lost link, so
  // normally the full time passes. Running out of time must return ExitOk for the command to go
  // on.
  QX4_TRY(c.RunUntil([&] { return c.State().linkLost; }, kRequestAfterConnectMs));
  if (c.State().linkLost) return c.LinkLost();
  // Started before the request is written, so that even a quick answer finds the printer in place.
  // It is done after one line.
  const WatchPrinter& printer = c.StartWatch(out, 1);
  c.Device().RedrawNextTime();
  if (!c.Device().RequestData()) {
    c.Err() << "qx4ctl: " << LoadText(StringId::CommunicationError)
            << " (writing the request ESC 'F' failed)\n";
    return ExitConnect;
  }
  // Returns ExitOk on a timeout too, hence the tests below. Done is asked first each time: a
  // message that arrived counts as success even if the link went down after it.
  QX4_TRY(c.RunUntil([&] { return printer.Done() || c.State().linkLost; }, kRequestWaitMs));
  // An adapter that reset or closed the link sends nothing more: lost, not unanswered.
  if (!printer.Done() && c.State().linkLost) return c.LinkLost();
  if (!printer.Done()) {
    c.Err() << "qx4ctl: " << LoadText(StringId::CommunicationError) << " (no data message within "
            << kRequestWaitMs << " ms of the request)\n";
    return ExitNoReply;
  }
  return ExitOk;
}

ExitCode Save(CtlClient& c, const CtlArguments& a, std::ostream& out) {
  // front() relies on CtlArguments::Parse, which lets a command that names an operand through only
  // with exactly one.
  const std::string name = ConfigFileName(a.operands.front());
  QX4_TRY(c.Connect());
  QX4_TRY(c.BeginSession());
  QX4_TRY(c.DownloadConfiguration());
  QX4_TRY(c.DownloadTeachIn());
  // Takes record and mask from the state, so both downloads must have come before.
  const ConfigFileBytes bytes = StoreConfiguration(c.State());
  if (const FileAccess access = WriteConfigFile(name, bytes); access != FileAccess::Done) {
    c.Err() << "qx4ctl: " << LoadText(StringId::CantSaveFile) << " (" << name << ": "
            << AccessText(access) << ")\n";
    return ExitFile;
  }
  out << "saved: " << name << '\n';
  return c.EndSession();
}

// The file is read before connecting, so one that cannot be opened costs no session. Its content
// is judged only after the downloads, because that needs the connected model and the curtain's
// values.
ExitCode Load(CtlClient& c, const CtlArguments& a, std::ostream& out) {
  const std::string name = ConfigFileName(a.operands.front());
  std::vector<std::uint8_t> bytes;
  if (const FileAccess access = ReadConfigFile(name, bytes); access != FileAccess::Done) {
    c.Err() << "qx4ctl: " << LoadText(StringId::CantOpenFile) << " (" << name << ": "
            << AccessText(access) << ")\n";
    return ExitFile;
  }
  QX4_TRY(c.Connect());
  QX4_TRY(c.BeginSession());
  // What the file lacks keeps the curtain's values, as in the program.
  QX4_TRY(c.DownloadConfiguration());
  QX4_TRY(c.DownloadTeachIn());
  // Working copies holding the curtain's values, for LoadConfiguration to fill from the file. The
  // device gets them only after the status is Loaded, so a refused file changes neither.
  ConfigRecord record = c.State().configRecord;
  BeamArray mask = c.State().teachInMask;
  const ConfigFileStatus status = LoadConfiguration(bytes, c.State(), record, mask);
  if (status != ConfigFileStatus::Loaded) {
    c.Err() << "qx4ctl: " << LoadText(StringId::CantOpenFile) << " (" << name << ": "
            << RefusalText(status) << ")\n";
    return ExitFile;
  }
  // Must come before RecordToPages, which is handed the record from the state and not the local
  // copy.
  c.Device().SetConfigRecord(record);
  c.Device().SetTeachInMask(mask);
  // As the program does after loading: the device record goes onto the pages.
  c.Window().RecordToPages(c.State().configRecord);
  c.Window().Force(a.Has("force"));
  // Goes first: if the configuration upload fails, the command ends before the mask is sent.
  QX4_TRY(c.UploadConfiguration());
  QX4_TRY(c.UploadTeachIn());
  out << "loaded: " << name << '\n';
  PrintRecord(out, c.State());
  PrintTeachIn(out, c.State());
  return c.EndSession();
}

// Makes no connection to a curtain; --wait only sets how long answers are taken.
ExitCode Discover(CtlClient& c, const CtlArguments& a, std::ostream& out) {
  int waitMs = kDiscoverWaitMs;
  if (const auto v = a.Value("wait")) {
    double seconds = 0;
    const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seconds);
    // Written so that "nan" fails it too.
    if (ec != std::errc() || end != v->data() + v->size() || !(seconds >= 0 && seconds <= 3600)) {
      c.Err() << "qx4ctl: --wait expects seconds, 0 to 3600\n";
      return ExitUsage;
    }
    // Drops fractions of a millisecond: 1.5 gives 1500. The limit of 3600 seconds gives 3600000,
    // well within an int.
    waitMs = static_cast<int>(seconds * 1000);
  }
  return c.Discover(out, waitMs);
}

#undef QX4_TRY

}  // namespace qx4::cli
