// qx4ctl: a command-line client of a QX4 curtain behind its QX4LAN adapter.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/ExitCode.h"
#include "cli/Qx4Ctl.h"
#include "link/SocketLibrary.h"

namespace {
extern "C" void OnInterrupt(int) {
  qx4::cli::InterruptRequested().store(true);
}
}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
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
