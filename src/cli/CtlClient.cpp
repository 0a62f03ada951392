#include "cli/CtlClient.h"

#include <chrono>

#include "device/StringTable.h"

namespace qx4::cli {

CtlClient::CtlClient(std::string h, int p, std::ostream& e)
    : host(std::move(h)), port(p), err(e), device(platform) {}

CtlClient::~CtlClient() {
  // A failed command must not leave the curtain in its configuration session.
  if (inSession) EndSession();
  device.AttachView(nullptr);
  device.Disconnect();
}

std::string CtlClient::Where() const {
  return host + ":" + std::to_string(port);
}

ExitCode CtlClient::Connect() {
  if (device.Connect(host, port)) return ExitOk;
  const bool opened = device.Link().IsOpen();
  err << "qx4ctl: " << LoadText(StringId::CommunicationError) << " ("
      << (opened ? "no identification reply ('C') from " : "could not connect to ") << Where()
      << ")\n";
  device.Disconnect();
  return opened ? ExitNoReply : ExitConnect;
}

ExitCode CtlClient::Check(bool replied, const std::string& what) {
  if (replied) return ExitOk;
  err << "qx4ctl: " << LoadText(StringId::CommunicationError) << " (no reply to " << what
      << " from " << Where() << " after " << State().sendCount << " transmissions)\n";
  return ExitNoReply;
}

ExitCode CtlClient::BeginSession() {
  const ExitCode rc = Check(device.EnterConfiguration(), "'D' (enter configuration)");
  inSession = rc == ExitOk;
  return rc;
}

ExitCode CtlClient::EndSession() {
  inSession = false;
  if (device.EndConfiguration()) return ExitOk;
  if (State().sessionState == SessionState::OnLine) {
    // The 'e' reply came; the reopening for the record's new baud rate failed.
    err << "qx4ctl: " << LoadText(StringId::CommunicationError) << " (could not reconnect to "
        << Where() << " after the configuration session)\n";
    return ExitConnect;
  }
  return Check(false, "'E' (end configuration)");
}

WatchPrinter& CtlClient::StartWatch(std::ostream& out, int limit) {
  printer = std::make_unique<WatchPrinter>(platform, device.state, out, limit);
  device.AttachView(printer.get());
  return *printer;
}

void CtlClient::RunUntil(const std::function<bool()>& done, int ms) {
  using namespace std::chrono;
  const auto end = platform.Now() + milliseconds(ms);
  while (!done() && (ms == 0 || platform.Now() < end)) {
    auto slice = platform.Now() + milliseconds(100);
    if (ms != 0 && slice > end) slice = end;
    platform.RunUntil(slice);
  }
}

}  // namespace qx4::cli
