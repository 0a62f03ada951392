// qx4ctl: a command-line client of a QX4 curtain behind its QX4LAN adapter.
#include <csignal>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/ExitCode.h"
#include "cli/Qx4Ctl.h"
#include "link/SocketLibrary.h"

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
#include <unistd.h>

namespace {
// The handler only writes the signal's number into a pipe (write may be called
// in a handler); a thread of its own reads it and does what may lock and post.
int interruptPipe[2] = {-1, -1};

extern "C" void OnInterrupt(int signal) {
  const auto number = static_cast<unsigned char>(signal);
  if (write(interruptPipe[1], &number, 1) < 0) {
    // Nothing to be done inside a handler.
  }
}

void HandleInterrupts() {
  if (pipe(interruptPipe) != 0) return;
  std::thread([] {
    unsigned char number = 0;
    while (read(interruptPipe[0], &number, 1) == 1) qx4::cli::Interrupt(number);
  }).detach();
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}
}  // namespace
#endif

int main(int argc, char** argv) {
  HandleInterrupts();
  qx4::SocketLibraryVersion version;
  if (!qx4::StartSocketLibrary(version)) {
    std::cerr << (version == qx4::kSocketLibraryVersion
                      ? "qx4ctl: the socket library could not be started\n"
                      : "Incorrect version of WS2_32.dll found\n");
    qx4::ReleaseSocketLibrary();
    return qx4::cli::ExitConnect;
  }
  const std::vector<std::string> args(argv + 1, argv + argc);
  return qx4::cli::RunQx4Ctl(args, std::cout, std::cerr);
}
