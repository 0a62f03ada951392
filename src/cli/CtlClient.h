// One qx4ctl run against one adapter: the real-time loop, the device object on
// it, and the steps the commands are built of, each reporting its failure the
// way the program does ("Communication error!") plus what was tried.
#pragma once

#include <atomic>
#include <memory>
#include <ostream>
#include <string>

#include "cli/ExitCode.h"
#include "cli/WatchPrinter.h"
#include "device/CVirtualQX4.h"
#include "platform/RealTimePlatform.h"

namespace qx4::cli {

class CtlClient : public TimerClient {
 public:
  CtlClient(std::string host, int port, std::ostream& err);
  ~CtlClient() override;
  CtlClient(const CtlClient&) = delete;
  CtlClient& operator=(const CtlClient&) = delete;

  // Opens the link and identifies the curtain.
  ExitCode Connect();
  // 'D' ... 'E' around the work of a configuration command.
  ExitCode BeginSession();
  ExitCode EndSession();
  // Reports a command's failure; ExitOk when it got its reply.
  ExitCode Check(bool replied, const std::string& what);

  // Ends the command now waiting and every later one at once; the steps then
  // return InterruptedExit(signal). Callable from any thread.
  void Interrupt(int signal);
  void OnTimer(int id) override;

  // Prints up to `limit` data messages (0: no limit) to `out` from now on.
  WatchPrinter& StartWatch(std::ostream& out, int limit);
  // Handles events until `done` returns true or `ms` have passed (0: no limit),
  // waking at least every 100 ms to ask `done`; ExitOk unless interrupted.
  ExitCode RunUntil(const std::function<bool()>& done, int ms);

  CVirtualQX4& Device() { return device; }
  DeviceState& State() { return device.state; }
  std::ostream& Err() { return err; }

 private:
  std::string Where() const;
  bool Interrupted() const { return platform.Interrupted(); }
  ExitCode ReportInterrupt();

  std::string host;
  int port;
  std::ostream& err;
  RealTimePlatform platform;
  CVirtualQX4 device;
  bool inSession = false;
  std::atomic<int> interruptSignal{0};
  std::unique_ptr<WatchPrinter> printer;
};

}  // namespace qx4::cli
