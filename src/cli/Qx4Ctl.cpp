/*
 * Runs one command line from parsing to exit code and lets another thread interrupt it. RunQx4Ctl
 * publishes its client in `running` while the command works, and Interrupt reaches the client
 * through that pointer under `runningLock`.
 */
#include "cli/Qx4Ctl.h"

#include <mutex>
#include <optional>

#include "cli/CtlArguments.h"
#include "cli/CtlClient.h"

namespace qx4::cli {

std::atomic<bool>& InterruptRequested() {
  static std::atomic<bool> requested{false};
  return requested;
}

namespace {
// The client of the command now running, for Interrupt.
std::mutex runningLock;
CtlClient* running = nullptr;
std::atomic<int> lastSignal{0};
}  // namespace

void Interrupt(int signal) {
  std::lock_guard guard(runningLock);
  // Stored before the flag, because RunQx4Ctl reads the number once it sees the flag set.
  lastSignal.store(signal);
  InterruptRequested().store(true);
  if (running) running->Interrupt(signal);
}

int RunQx4Ctl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<CtlArguments> parsed = CtlArguments::Parse(args, error);
  if (!parsed) {
    err << "qx4ctl: " << error << "\n(see qx4ctl --help)\n";
    return ExitUsage;
  }
  if (parsed->help) {
    CtlArguments::PrintHelp(out, parsed->command);
    return ExitOk;
  }
  if (parsed->version) {
    out << "qx4ctl " << QX4_VERSION << '\n';
    return ExitOk;
  }
  // The flag outlives a run, so one left by an earlier call in the same process must not end this
  // one.
  InterruptRequested().store(false);
  CtlClient client(parsed->host, parsed->port, err);
  const auto setRunning = [](CtlClient* c) {
    std::lock_guard guard(runningLock);
    running = c;
  };
  setRunning(&client);
  // An interrupt that came before the client was there still counts.
  if (InterruptRequested().load()) client.Interrupt(lastSignal.load());
  const ExitCode rc = parsed->command->run(client, *parsed, out);
  // Withdrawn under the lock before `client` is destroyed, so Interrupt cannot call into a dying
  // object.
  setRunning(nullptr);
  return rc;
}

}  // namespace qx4::cli
