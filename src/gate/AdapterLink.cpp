/*
 * Keeps one adapter connected by moving between two timers: the attempt timer runs the connect
 * sequence, and once that succeeds the watch timer checks the link until it fails. A failure
 * disconnects, reports the reason and starts the attempt timer again with the next backoff wait.
 * Data messages arrive through the device view, refresh the time of last life and go to the feed
 * as samples. Connecting and identifying can let other handlers run, so the code looks at the stop
 * flag again after each of them.
 */
#include "gate/AdapterLink.h"

#include <chrono>

namespace qx4::gate {

namespace {
enum Timer { kAttemptTimer = 1, kWatchTimer = 2 };
// Often enough that a lost or silent link is noticed well inside the core's own bounds.
constexpr std::uint32_t kWatchTickMs = 500;
constexpr char kIdentifyLetter = 'C';

std::int64_t WallClockMs() {
  using namespace std::chrono;
  // Wall-clock time serves only as the sample's timestamp. Intervals use platform.Now() instead,
  // since the system clock can be set while the program runs.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

AdapterLink::AdapterLink(Platform& p, CVirtualQX4& d, int u, const AdapterAddress& a, LiveFeed& f,
                         GateLog& l, const std::atomic<bool>& s)
    : platform(p),
      unit(u),
      address(a),
      feed(f),
      log(l),
      stopping(s),
      device(d),
      ports(device, a.host, a.port),
      sequences(device, window, ports) {
  window.tcpPort = a.port;
  device.AttachView(this);
}

// The view is detached before the disconnect so that the device cannot call back into an object
// being destroyed.
AdapterLink::~AdapterLink() {
  platform.StopTimers(this);
  device.AttachView(nullptr);
  device.Disconnect();
}

void AdapterLink::Start() {
  Report(false, "connecting");
  // A wait of 0 makes the first attempt from the timer handler, not inside Start.
  platform.StartTimer(this, kAttemptTimer, 0);
}

void AdapterLink::Close(const std::string& reason) {
  platform.StopTimers(this);
  sequences.DisconnectSequence();
  online = false;
  Report(false, reason);
}

void AdapterLink::OnTimer(int id) {
  if (id == kAttemptTimer) {
    Attempt();
  } else {
    Check();
  }
}

void AdapterLink::Attempt() {
  // A timer repeats until it is stopped, as the watch timer relies on, so this one is stopped
  // before the sequence to give a single attempt.
  platform.StopTimer(this, kAttemptTimer);
  log.Verbose(address.name + ": connecting to " + address.host + ":" +
              std::to_string(address.port));
  const bool connected = sequences.ConnectSequence();
  // When stopping, the function leaves without a report or a new timer; the final report is left
  // to Close.
  if (stopping.load()) return;
  if (connected) {
    GoOnline();
  } else {
    GoOffline(ports.TakeFailure());
  }
}

void AdapterLink::GoOnline() {
  online = true;
  backoff.Reset();
  // Starts the silence period afresh, so that the first check does not measure from a time before
  // this connection.
  lastLive = platform.Now();
  Report(true, "identified");
  platform.StartTimer(this, kWatchTimer, kWatchTickMs);
}

void AdapterLink::GoOffline(const std::string& reason) {
  // Cleared before the disconnect, so that status redraws and data messages during it are ignored.
  online = false;
  platform.StopTimer(this, kWatchTimer);
  // The device may still hold the link that failed: an adapter serves one host at a time.
  sequences.DisconnectSequence();
  const std::uint32_t waitMs = backoff.NextMs();
  Report(false, reason);
  log.Verbose(address.name + ": next attempt in " + std::to_string(waitMs / 1000) + " s");
  platform.StartTimer(this, kAttemptTimer, waitMs);
}

void AdapterLink::Check() {
  // A command waiting for its reply is the core's own watch (or ours) at work.
  if (!online || stopping.load() || device.CommandPending() || sequences.Running()) return;
  const DeviceState& s = device.State();
  const CVirtualQX4::CommandOutcome& last = device.LastCommand();
  if (s.linkLost || (last.letter == kIdentifyLetter && !last.replied)) {
    // The core found the link lost, or asked the garbling curtain who it is and got nothing.
    GoOffline(ports.CommandFailure());
    return;
  }
  // Silence is noticed only on a tick: with the last data at 0 ms and ticks at 4800 and 5300 ms,
  // the question goes out at 5300.
  if (platform.Now() - lastLive >= std::chrono::milliseconds(kSilenceMs)) {
    const bool answered = device.Identify();
    if (stopping.load()) return;
    if (!answered) {
      GoOffline(ports.CommandFailure());
      return;
    }
    // The answer counts as life, so a quiet curtain is asked again only after another full silence
    // period.
    lastLive = platform.Now();
  }
  if (reported.model && Model().beamCount != reported.model->beamCount) {
    Report(true, "identified again with another model");
  }
}

// Check may disconnect the device, so it is posted rather than run inside the device's own call.
void AdapterLink::DrawStatusBox() {
  if (!online || !device.State().linkLost) return;
  std::weak_ptr<int> alive = lifeToken;
  platform.Post([this, alive] {
    if (!alive.expired()) Check();
  });
}

// Messages that arrive before the link is online still count and refresh lastLive, but give no
// sample.
void AdapterLink::OnDataMessage() {
  ++messages;
  lastLive = platform.Now();
  if (!online) return;
  const DeviceState& s = device.State();
  if (s.beamDataValid) {
    // Only a beam array renews the beams. If one sets beams 3 and 4, lastDark becomes 2, and the
    // measure messages after it still carry those two. The kMaxBeams limit matters because
    // bitset::set throws past its size.
    lastBeams.reset();
    for (int k = 0; k < s.beamCount && k < kMaxBeams; ++k) {
      if (s.IsBeamSet(k, s.beamStates)) lastBeams.set(static_cast<std::size_t>(k));
    }
    lastDark = static_cast<int>(lastBeams.count());
  }
  LiveSample sample;
  sample.timeMs = WallClockMs();
  sample.fromBeams = s.beamDataValid;
  sample.measure1 = s.measure1;
  sample.measure2 = s.measure2;
  sample.darkBeams = lastDark;
  sample.beamCount = s.beamCount;
  sample.beams = lastBeams;
  sample.messages = messages;
  feed.OnSample(unit, sample);
}

CurtainModel AdapterLink::Model() const {
  const DeviceState& s = device.State();
  return {static_cast<char>(s.Family().letter), s.beamCount, s.beamsPerSegment, s.Segments()};
}

void AdapterLink::Report(bool nowOnline, const std::string& reason) {
  AdapterStatus status;
  status.online = nowOnline;
  status.reason = reason;
  // Off line, the device is back at its default model: the last identification stays.
  status.model = nowOnline ? std::optional<CurtainModel>(Model()) : reported.model;
  // Repeated attempts that fail for the same reason give one status and one log line. Models are
  // compared by beam count, so a new count passes even when the reason is unchanged.
  if (reportedOnce && status.online == reported.online && status.reason == reported.reason &&
      (status.model.has_value() == reported.model.has_value()) &&
      (!status.model || status.model->beamCount == reported.model->beamCount)) {
    return;
  }
  const bool first = !reportedOnce;
  reported = status;
  reportedOnce = true;
  feed.OnStatus(unit, status);
  if (first) return;  // "connecting" is no change of state
  std::string line = address.name + (nowOnline ? " online: " : " offline: ") + reason;
  if (nowOnline) {
    const CurtainModel m = *status.model;
    line += " ('" + std::string(1, m.family) + "' curtain, " + std::to_string(m.beamCount) +
            " beams in " + std::to_string(m.segments) + " segments)";
  }
  log.Line(line);
}

}  // namespace qx4::gate
