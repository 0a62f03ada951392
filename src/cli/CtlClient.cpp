#include "cli/CtlClient.h"

#include <chrono>
#include <cstdint>

#include "device/DeviceConstants.h"
#include "device/StringTable.h"

namespace qx4::cli {

namespace {
// After an interrupt the session is still closed ('E'), but only for as long as
// one transmission and its reply wait take.
constexpr std::uint32_t kCloseAfterInterruptMs = 3000;
constexpr int kCloseTimer = 1;
}  // namespace

CtlClient::CtlClient(std::string h, int p, std::ostream& e)
    : host(std::move(h)), port(p), err(e), device(platform) {}

CtlClient::~CtlClient() {
  // A failed or interrupted command must not leave the curtain in its
  // configuration session.
  if (inSession) {
    if (Interrupted()) {
      platform.Resume();
      platform.StartTimer(this, kCloseTimer, kCloseAfterInterruptMs);
    }
    EndSession();
  }
  platform.StopTimers(this);
  device.AttachView(nullptr);
  device.Disconnect();
}

void CtlClient::Interrupt(int signal) {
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

std::string CtlClient::Where() const {
  return host + ":" + std::to_string(port);
}

ExitCode CtlClient::Connect() {
  if (device.Connect(host, port)) return ExitOk;
  if (Interrupted()) return ReportInterrupt();
  const bool opened = device.Link().IsOpen();
  err << "qx4ctl: " << LoadText(StringId::CommunicationError) << " (";
  if (!opened) {
    err << "could not connect to " << Where();
  } else if (const auto& refused = device.RefusedIdentification()) {
    err << "identification refused: '" << static_cast<char>(refused->letter) << "' reply from "
        << Where() << " with ";
    if (refused->beamsPerSegment != device::SixBeamSegment && refused->letter == 'q') {
      err << refused->beamsPerSegment << " beams per segment, not 6";
    } else {
      err << refused->beamCount << " beams, not 1 to " << (refused->letter == 'q' ? 17 : 16)
          << " segments of " << refused->beamsPerSegment;
    }
  } else {
    err << "no identification reply ('C') from " << Where();
  }
  err << ")\n";
  device.Disconnect();
  return opened ? ExitNoReply : ExitConnect;
}

ExitCode CtlClient::Check(bool replied, const std::string& what) {
  if (replied) return ExitOk;
  if (Interrupted()) return ReportInterrupt();
  err << "qx4ctl: " << LoadText(StringId::CommunicationError) << " (no reply to " << what
      << " from " << Where() << " after " << State().sendCount << " transmissions)\n";
  return ExitNoReply;
}

ExitCode CtlClient::BeginSession() {
  const ExitCode rc = Check(device.EnterConfiguration(), "'D' (enter configuration)");
  // An interrupted 'D' may have reached the curtain all the same.
  inSession = rc == ExitOk || (Interrupted() && State().sendCount > 0);
  return rc;
}

ExitCode CtlClient::EndSession() {
  inSession = false;
  if (device.EndConfiguration()) return ExitOk;
  if (Interrupted()) return ReportInterrupt();
  if (State().sessionState == SessionState::OnLine) {
    // The 'e' reply came; the reopening for the record's new baud rate failed.
    err << "qx4ctl: " << LoadText(StringId::CommunicationError) << " (link lost: " << Where()
        << " kept no new connection after the configuration session)\n";
    return ExitConnect;
  }
  return Check(false, "'E' (end configuration)");
}

WatchPrinter& CtlClient::StartWatch(std::ostream& out, int limit) {
  printer = std::make_unique<WatchPrinter>(platform, device.state, out, limit);
  device.AttachView(printer.get());
  return *printer;
}

ExitCode CtlClient::RunUntil(const std::function<bool()>& done, int ms) {
  using namespace std::chrono;
  const auto end = platform.Now() + milliseconds(ms);
  while (!done() && (ms == 0 || platform.Now() < end)) {
    if (Interrupted()) return ReportInterrupt();
    auto slice = platform.Now() + milliseconds(100);
    if (ms != 0 && slice > end) slice = end;
    platform.RunUntil(slice);
  }
  return ExitOk;
}

}  // namespace qx4::cli
