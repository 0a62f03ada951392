/*
 * Records live data for a limited time and turns it into a PNG file or a statistics printout.
 * History and Stats both check their options first, so a usage error never opens a connection.
 * Record then connects and feeds a ScanRecorder owned by the caller, whose history and statistics
 * are read only after a recording that ended without interrupt or link loss.
 */
#include "cli/HistoryCommands.h"

#include <charconv>
#include <optional>

#include "device/StringTable.h"
#include "history/DataImage.h"
#include "history/PngEncoder.h"
#include "history/ScanRecorder.h"
#include "history/StatisticsReport.h"
#include "record/ConfigFileStorage.h"

namespace qx4::cli {

namespace {

constexpr double kMostSeconds = 3600;

// --seconds: above 0, at most an hour; none and a message on error.
std::optional<int> RecordMilliseconds(CtlClient& c, const CtlArguments& a) {
  const auto v = a.Value("seconds");
  double seconds = 0;
  if (v) {
    // The number must fill the whole option: "5s" stops at the 's' and is refused. A missing
    // option ends in the same message.
    const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seconds);
    // Written so that "nan" fails it too.
    if (ec == std::errc() && end == v->data() + v->size() && seconds > 0 &&
        seconds <= kMostSeconds) {
      return static_cast<int>(seconds * 1000);
    }
  }
  c.Err() << "qx4ctl: --seconds expects seconds, above 0 and at most 3600\n";
  return std::nullopt;
}

// Connects and records the live data for `ms`.
ExitCode Record(CtlClient& c, int ms, ScanRecorder& recorder) {
  if (const ExitCode rc = c.Connect(); rc != ExitOk) return rc;
  c.Device().AttachLiveDataListener(&recorder);
  const ExitCode rc = c.RunUntil([&] { return c.State().linkLost; }, ms);
  // The recorder is a local of the caller, so the device must drop it before this function
  // returns, whatever the outcome.
  c.Device().AttachLiveDataListener(nullptr);
  if (rc != ExitOk) return rc;
  // RunUntil returns ExitOk both when the time is up and when the link is lost, so the state tells
  // them apart.
  return c.State().linkLost ? c.LinkLost() : ExitOk;
}

}  // namespace

ExitCode History(CtlClient& c, const CtlArguments& a, std::ostream& out) {
  const std::optional<int> ms = RecordMilliseconds(c, a);
  const std::optional<std::string> path = a.Value("png");
  // Reported before the joint return below, so that one run names both a bad --seconds and a bad
  // --png.
  if (!path || path->empty()) c.Err() << "qx4ctl: --png FILE names the file to write\n";
  if (!ms || !path || path->empty()) return ExitUsage;

  ScanRecorder recorder;
  if (const ExitCode rc = Record(c, *ms, recorder); rc != ExitOk) return rc;
  const ScanHistory& h = recorder.History();
  if (h.ArrayCount() == 0) {
    c.Err() << "qx4ctl: no beam array came in " << *a.Value("seconds")
            << " s (is the curtain sending beam arrays?)\n";
    return ExitNoReply;
  }
  // The statistics count every array while the history keeps a limited number; the note tells that
  // the image lacks the oldest ones.
  if (recorder.Statistics().Arrays() > h.ArrayCount()) {
    c.Err() << "qx4ctl: the history holds the newest " << h.ArrayCount() << " of "
            << recorder.Statistics().Arrays() << " arrays\n";
  }
  const std::vector<std::uint8_t> png = EncodePng(DataImage(h, 0, h.ArrayCount()));
  if (WriteConfigFile(*path, png) != FileAccess::Done) {
    c.Err() << "qx4ctl: " << LoadText(StringId::CantSaveFile) << " (" << *path << ")\n";
    return ExitFile;
  }
  out << "arrays " << h.ArrayCount() << '\n' << "beams " << h.BeamCount() << '\n';
  out << "saved: " << *path << '\n';
  return ExitOk;
}

ExitCode Stats(CtlClient& c, const CtlArguments& a, std::ostream& out) {
  const std::optional<int> ms = RecordMilliseconds(c, a);
  if (!ms) return ExitUsage;
  ScanRecorder recorder;
  if (const ExitCode rc = Record(c, *ms, recorder); rc != ExitOk) return rc;
  // Unlike History, a recording without arrays is no failure here.
  PrintStatistics(out, recorder.Statistics());
  return ExitOk;
}

}  // namespace qx4::cli
