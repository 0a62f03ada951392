// qx4ctl: a command-line client of a QX4 curtain behind its QX4LAN adapter.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Qx4Ctl.h"

namespace {
extern "C" void OnInterrupt(int) {
  qx4::cli::InterruptRequested().store(true);
}
}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return qx4::cli::RunQx4Ctl(args, std::cout, std::cerr);
}
