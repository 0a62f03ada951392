// qx4sim: the simulated QX4LAN adapter and curtain, from the command line.
#include <csignal>
#include <cstdio>
#include <ctime>

#include "sim/Simulator.h"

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

  // Block the stop signals before any thread starts, so only the wait below takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  qx4sim::Simulator simulator(options);
  if (!simulator.Start()) {
    std::fprintf(stderr, "qx4sim: %s\n", simulator.Error().c_str());
    return 1;
  }
  if (!options.quiet) {
    std::printf("qx4sim: TCP port %u, UDP port %u, HTTP port %u (0: off)\n", simulator.TcpPort(),
                simulator.UdpPort(), simulator.HttpPort());
    std::fflush(stdout);
  }

  if (options.seconds > 0) {
    timespec limit{};
    limit.tv_sec = static_cast<time_t>(options.seconds);
    limit.tv_nsec = static_cast<long>((options.seconds - static_cast<double>(limit.tv_sec)) * 1e9);
    sigtimedwait(&stopSignals, nullptr, &limit);
  } else {
    int signal = 0;
    sigwait(&stopSignals, &signal);
  }
  simulator.Stop();
  return 0;
}
