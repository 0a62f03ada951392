// qx4sim: the simulated QX4LAN adapter and curtain, from the command line.
#ifdef _WIN32
#include <winsock2.h>  // includes windows.h, which must not come before it
#else
#include <csignal>
#include <ctime>
#endif

#include <cstdio>
#include <memory>
#include <vector>

#include "sim/Simulator.h"

namespace {

// Ctrl+C or a stop request of the system, or the end of --seconds, ends the run.
#ifdef _WIN32
HANDLE stopEvent = nullptr;

BOOL WINAPI OnConsoleEvent(DWORD) {
  SetEvent(stopEvent);
  return TRUE;
}

void PrepareStop() {
  stopEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

void WaitForStop(double seconds) {
  WaitForSingleObject(stopEvent, seconds > 0 ? static_cast<DWORD>(seconds * 1000) : INFINITE);
}
#else
sigset_t stopSignals;

// Before any thread starts, so only the wait below takes the signals.
void PrepareStop() {
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
}

void WaitForStop(double seconds) {
  if (seconds > 0) {
    timespec limit{};
    limit.tv_sec = static_cast<time_t>(seconds);
    limit.tv_nsec = static_cast<long>((seconds - static_cast<double>(limit.tv_sec)) * 1e9);
    sigtimedwait(&stopSignals, nullptr, &limit);
  } else {
    int signal = 0;
    sigwait(&stopSignals, &signal);
  }
}
#endif

}  // namespace

int main(int argc, char** argv) {
  qx4sim::Options options;
  std::string error;
  if (!qx4sim::ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "qx4sim: %s\n%s", error.c_str(), qx4sim::Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(qx4sim::Usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("qx4sim %s\n", QX4_VERSION);
    return 0;
  }

  PrepareStop();

  // Each further adapter takes the next TCP port, without discovery or web pages.
  std::vector<std::unique_ptr<qx4sim::Simulator>> simulators;
  for (int i = 0; i < options.adapters; ++i) {
    qx4sim::Options o = options;
    if (i > 0) {
      if (o.tcpPort != 0) o.tcpPort = static_cast<std::uint16_t>(options.tcpPort + i);
      o.udpPort = 0;
      o.httpPort = 0;
    }
    if (o.tcpPort < options.tcpPort) {
      std::fprintf(stderr, "qx4sim: %d adapters do not fit above port %u\n", options.adapters,
                   options.tcpPort);
      return 2;
    }
    auto& simulator = *simulators.emplace_back(std::make_unique<qx4sim::Simulator>(o));
    if (!simulator.Start()) {
      std::fprintf(stderr, "qx4sim: %s\n", simulator.Error().c_str());
      return 1;
    }
    if (!options.quiet) {
      std::printf("qx4sim: TCP port %u, UDP port %u, HTTP port %u (0: off)\n", simulator.TcpPort(),
                  simulator.UdpPort(), simulator.HttpPort());
      std::fflush(stdout);
    }
  }

  WaitForStop(options.seconds);
  for (auto& simulator : simulators) simulator->Stop();
  return 0;
}
