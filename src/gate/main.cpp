// qx4gate: the live data of QX4 curtains to MQTT and Modbus TCP.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "gate/GateArguments.h"
#include "gate/GateExitCode.h"
#include "gate/GateLog.h"
#include "gate/MqttCredentials.h"
#include "gate/Qx4Gate.h"

using namespace qx4::gate;

namespace {

std::string HostName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  // Blocked before any thread starts, so only the wait below takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A broker or client that hangs up must not end the gate.
  std::signal(SIGPIPE, SIG_IGN);

  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = GateArguments::Parse(args, HostName(), error);
  if (!options) {
    std::cerr << "qx4gate: " << error << "\n(see qx4gate --help)\n";
    return GateExitUsage;
  }
  if (options->help) {
    GateArguments::PrintHelp(std::cout);
    return GateExitOk;
  }
  if (options->version) {
    std::cout << "qx4gate " << QX4_VERSION << '\n';
    return GateExitOk;
  }
  MqttCredentials credentials;
  if (options->mqtt) {
    const auto loaded = CredentialSource::Load(options->credentialsFile, std::getenv, error);
    if (!loaded) {
      std::cerr << "qx4gate: " << error << '\n';
      return GateExitUsage;
    }
    credentials = *loaded;
  }

  GateLog log(std::cerr, options->verbose);
  Qx4Gate gate(*options, credentials, log);
  if (!gate.Start(error)) {
    std::cerr << "qx4gate: " << error << '\n';
    return GateExitService;
  }
  int signal = 0;
  sigwait(&stopSignals, &signal);
  log.Line(std::string("stopping (") + (signal == SIGTERM ? "SIGTERM" : "SIGINT") + ")");
  gate.Stop();
  log.Line("stopped");
  return GateExitOk;
}
