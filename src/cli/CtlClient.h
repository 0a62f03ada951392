// One qx4ctl run against one adapter: the real-time loop, the device object on
// it, the main window's sequences with qx4ctl's answers, and discovery. Each step
// returns the exit code of its first failure, which it has already reported.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "cli/CtlWindow.h"
#include "cli/ExitCode.h"
#include "cli/WatchPrinter.h"
#include "device/CVirtualQX4.h"
#include "host/HostSequences.h"
#include "host/HostWindowState.h"
#include "platform/RealTimePlatform.h"

namespace qx4::cli {

class CtlClient : public TimerClient {
 public:
  CtlClient(std::string host, int port, std::ostream& err);
  ~CtlClient() override;
  CtlClient(const CtlClient&) = delete;
  CtlClient& operator=(const CtlClient&) = delete;

  // The main window's sequences, as its buttons run them.
  ExitCode Connect();
  ExitCode BeginSession();
  ExitCode EndSession();
  ExitCode DownloadConfiguration();
  ExitCode DownloadTeachIn();
  ExitCode UploadConfiguration();
  ExitCode UploadTeachIn();

  // Sends one discovery request and prints each adapter that answers within `waitMs`.
  ExitCode Discover(std::ostream& out, int waitMs);
  // Reports the loss of the link to the adapter.
  ExitCode LinkLost();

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
  const DeviceState& State() const { return device.State(); }
  CtlWindow& Window() { return ports; }
  const HostWindowState& WindowState() const { return window; }
  std::ostream& Err() { return err; }

 private:
  ExitCode Result(bool done);
  bool Interrupted() const { return platform.Interrupted(); }
  ExitCode ReportInterrupt();

  std::string where;
  std::ostream& err;
  RealTimePlatform platform;
  CVirtualQX4 device;
  HostWindowState window;
  CtlWindow ports;
  HostSequences sequences;
  // An interrupted 'D' may have reached the curtain: it gets its 'E' all the same.
  bool beginInterrupted = false;
  std::atomic<int> interruptSignal{0};
  std::unique_ptr<WatchPrinter> printer;
};

}  // namespace qx4::cli
