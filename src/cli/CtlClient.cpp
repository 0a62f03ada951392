/*
 * Turns the sequences of the main window into steps that return an exit code. A step runs its
 * sequence on `device` and `platform`, and Result then combines three things: the interrupt state,
 * the failure that `ports` recorded while the sequence ran, and the sequence's own outcome.
 * Discover and RunUntil drive the event loop directly instead. Interrupt stores the signal and
 * stops the loop, and the destructor undoes what is still open on the curtain and the link.
 */
#include "cli/CtlClient.h"

#include <chrono>
#include <cstdint>

#include "device/StringTable.h"
#include "host/AdapterDiscovery.h"
#include "link/LinkProtocol.h"

namespace qx4::cli {

namespace {
// After an interrupt the session is still closed ('E'), but only for as long as
// one transmission and its reply wait take.
constexpr std::uint32_t kCloseAfterInterruptMs = 3000;
constexpr int kCloseTimer = 1;
}  // namespace

// Members are built in the order of the header, so `where`, `platform`, `device` and `window`
// exist before `ports` and `sequences`, which are constructed from them.
CtlClient::CtlClient(std::string host, int port, std::ostream& e)
    : where(host + ":" + std::to_string(port)),
      err(e),
      device(platform),
      ports(device, platform, where, e),
      sequences(device, window, ports) {
  ports.editText = host;
  window.tcpPort = port;
}

CtlClient::~CtlClient() {
  // A failed or interrupted command must not leave the curtain in its
  // configuration session.
  if (Interrupted() && (window.configuring || beginInterrupted)) {
    platform.Resume();
    // The interrupt was lifted so that the closing commands can run; this timer brings it back
    // after 3000 ms through OnTimer.
    platform.StartTimer(this, kCloseTimer, kCloseAfterInterruptMs);
  }
  if (beginInterrupted) device.EndConfiguration();
  if (window.connected) sequences.DisconnectSequence();
  platform.StopTimers(this);
  // `printer` is declared last and so destroyed first; the device must let go of it before that.
  device.AttachView(nullptr);
  device.Disconnect();
}

void CtlClient::Interrupt(int signal) {
  // The number is stored before the loop is woken, so that ReportInterrupt finds it.
  interruptSignal.store(signal);
  platform.Interrupt();
}

void CtlClient::OnTimer(int) {
  platform.StopTimer(this, kCloseTimer);
  platform.Interrupt();
}

ExitCode CtlClient::ReportInterrupt() {
  err << "qx4ctl: interrupted\n";
  return InterruptedExit(interruptSignal.load());
}

ExitCode CtlClient::Result(bool done) {
  // An interrupt outranks a recorded failure, and a recorded failure outranks `done`: a refused
  // upload returns ExitRefused, not ExitNoReply.
  if (Interrupted()) return ReportInterrupt();
  const ExitCode failure = ports.TakeFailure();
  if (failure != ExitOk) return failure;
  return done ? ExitOk : ExitNoReply;
}

ExitCode CtlClient::Connect() {
  return Result(sequences.ConnectSequence());
}

ExitCode CtlClient::BeginSession() {
  const bool begun = sequences.BeginConfigurationSession();
  // With nothing sent there is no 'D' to undo, and the destructor then sends no extra 'E'.
  beginInterrupted = !begun && Interrupted() && device.State().sendCount > 0;
  return Result(begun);
}

ExitCode CtlClient::EndSession() {
  const ExitCode rc = Result(sequences.EndConfigurationSession());
  if (rc != ExitOk) return rc;
  if (!device.Link().IsOpen()) {
    // The 'e' reply came; the reopening for the record's new baud rate failed.
    err << "qx4ctl: " << LoadText(StringId::CommunicationError) << " (link lost: " << where
        << " kept no new connection after the configuration session)\n";
    return ExitConnect;
  }
  return ExitOk;
}

ExitCode CtlClient::DownloadConfiguration() {
  return Result(sequences.DownloadConfiguration());
}

ExitCode CtlClient::DownloadTeachIn() {
  return Result(sequences.DownloadTeachIn());
}

ExitCode CtlClient::UploadConfiguration() {
  return Result(sequences.UploadConfiguration(false) == 1);
}

ExitCode CtlClient::UploadTeachIn() {
  return Result(sequences.UploadTeachIn(false) == 1);
}

ExitCode CtlClient::Discover(std::ostream& out, int waitMs) {
  DiscoveryEndpoint endpoint(platform);
  AdapterDiscovery discovery(endpoint, window, ports, ports);
  discovery.StartDiscovery();
  if (const ExitCode rc = RunUntil([&] { return !discovery.IsStarting(); }, 0); rc != ExitOk) {
    return rc;
  }
  if (discovery.OwnNameUnresolved()) {
    err << "qx4ctl: this machine's name does not resolve; the request goes to every interface\n";
  }
  if (!discovery.IsAvailable()) {
    err << "qx4ctl: cannot open UDP port " << link::kDiscoveryPort << " for discovery\n";
    return ExitConnect;
  }
  ports.PrintAddresses(&out);
  discovery.Discover();
  // RunUntil takes 0 as no limit.
  const ExitCode rc = waitMs > 0 ? RunUntil([] { return false; }, waitMs) : ExitOk;
  // `out` belongs to the caller, so `ports` drops it on the interrupted path too.
  ports.PrintAddresses(nullptr);
  discovery.StopDiscovery();
  return rc;
}

ExitCode CtlClient::LinkLost() {
  err << "qx4ctl: " << LoadText(StringId::CommunicationError) << " (the connection to " << where
      << " was lost)\n";
  return ExitConnect;
}

WatchPrinter& CtlClient::StartWatch(std::ostream& out, int limit) {
  printer = std::make_unique<WatchPrinter>(device.State(), out, limit);
  device.AttachView(printer.get());
  return *printer;
}

ExitCode CtlClient::RunUntil(const std::function<bool()>& done, int ms) {
  using namespace std::chrono;
  const auto end = platform.Now() + milliseconds(ms);
  // `done` is asked before the interrupt, so a condition already met gives ExitOk. With `ms` 250
  // the loop wakes at about 100, 200 and 250 ms; with 0, `end` is ignored.
  while (!done() && (ms == 0 || platform.Now() < end)) {
    if (Interrupted()) return ReportInterrupt();
    auto slice = platform.Now() + milliseconds(100);
    if (ms != 0 && slice > end) slice = end;
    platform.RunUntil(slice);
  }
  return ExitOk;
}

}  // namespace qx4::cli
