// One qx4ctl run against one adapter: the real-time loop, the device object on
// it, and the steps the commands are built of, each reporting its failure the
// way the program does ("Communication error!") plus what was tried.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "cli/ExitCode.h"
#include "cli/WatchPrinter.h"
#include "device/CVirtualQX4.h"
#include "platform/RealTimePlatform.h"

namespace qx4::cli {

class CtlClient {
 public:
  CtlClient(std::string host, int port, std::ostream& err);
  ~CtlClient();
  CtlClient(const CtlClient&) = delete;
  CtlClient& operator=(const CtlClient&) = delete;

  // Opens the link and identifies the curtain.
  ExitCode Connect();
  // 'D' ... 'E' around the work of a configuration command.
  ExitCode BeginSession();
  ExitCode EndSession();
  // Reports a command's failure; ExitOk when it got its reply.
  ExitCode Check(bool replied, const std::string& what);

  // Prints up to `limit` data messages (0: no limit) to `out` from now on.
  WatchPrinter& StartWatch(std::ostream& out, int limit);
  // Handles events until `done` returns true or `ms` have passed (0: no limit),
  // waking at least every 100 ms to ask `done`.
  void RunUntil(const std::function<bool()>& done, int ms);

  CVirtualQX4& Device() { return device; }
  DeviceState& State() { return device.state; }
  std::ostream& Err() { return err; }

 private:
  std::string Where() const;

  std::string host;
  int port;
  std::ostream& err;
  RealTimePlatform platform;
  CVirtualQX4 device;
  bool inSession = false;
  std::unique_ptr<WatchPrinter> printer;
};

}  // namespace qx4::cli
