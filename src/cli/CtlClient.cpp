#include "cli/CtlClient.h"

#include <chrono>

#include "device/AdapterDiscovery.h"
#include "device/StringTable.h"

namespace qx4::cli {

CtlClient::CtlClient(std::string host, int port, std::ostream& e)
    : where(host + ":" + std::to_string(port)),
      err(e),
      device(platform),
      ports(device, where, e),
      sequences(device, window, ports, ports, ports, ports) {
  ports.editText = host;
  window.tcpPort = port;
}

CtlClient::~CtlClient() {
  // A failed command must not leave the curtain in its configuration session.
  if (window.connected) sequences.DisconnectSequence();
  device.AttachView(nullptr);
  device.Disconnect();
}

ExitCode CtlClient::Result(bool done) {
  const ExitCode failure = ports.TakeFailure();
  if (failure != ExitOk) return failure;
  return done ? ExitOk : ExitNoReply;
}

ExitCode CtlClient::Connect() {
  return Result(sequences.ConnectSequence());
}

ExitCode CtlClient::BeginSession() {
  return Result(sequences.BeginConfigurationSession());
}

ExitCode CtlClient::EndSession() {
  const ExitCode rc = Result(sequences.EndConfigurationSession());
  if (rc != ExitOk) return rc;
  if (!device.Link().IsOpen()) {
    // The 'e' reply came; the reopening for the record's new baud rate failed.
    err << "qx4ctl: " << LoadText(StringId::CommunicationError) << " (could not reconnect to "
        << where << " after the configuration session)\n";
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
  if (!discovery.IsAvailable()) {
    err << "qx4ctl: cannot open UDP port 30303 for discovery\n";
    return ExitConnect;
  }
  ports.PrintAddresses(&out);
  discovery.Discover();
  // RunUntil takes 0 as no limit.
  if (waitMs > 0) RunUntil([] { return false; }, waitMs);
  ports.PrintAddresses(nullptr);
  discovery.StopDiscovery();
  return ExitOk;
}

ExitCode CtlClient::LinkLost() {
  err << "qx4ctl: " << LoadText(StringId::CommunicationError) << " (the connection to " << where
      << " was lost)\n";
  return ExitConnect;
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
