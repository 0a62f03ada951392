// qx4ctl: a command-line client of a QX4 curtain behind its QX4LAN adapter.
#include <csignal>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/Qx4Ctl.h"

#ifdef _WIN32
namespace {
// Windows runs these handlers on a thread of their own.
extern "C" void OnInterrupt(int signal) {
  std::signal(signal, OnInterrupt);
  qx4::cli::Interrupt(signal);
}

void HandleInterrupts() {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
}
}  // namespace
#else
#include <pthread.h>

namespace {
// The signals wait for a thread of their own, which may lock and post as a
// signal handler may not. Called before any other thread exists, so that every
// thread inherits the blocked set.
void HandleInterrupts() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  std::thread([set] {
    int signal = 0;
    while (sigwait(&set, &signal) == 0) qx4::cli::Interrupt(signal);
  }).detach();
}
}  // namespace
#endif

int main(int argc, char** argv) {
  HandleInterrupts();
  const std::vector<std::string> args(argv + 1, argv + argc);
  return qx4::cli::RunQx4Ctl(args, std::cout, std::cerr);
}
