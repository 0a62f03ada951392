// qx4ctl as a function: parses the command line, runs one command against the
// adapter and returns the exit code. main() and the integration tests call it.
#pragma once

#include <atomic>
#include <ostream>
#include <string>
#include <vector>

namespace qx4::cli {

// `args` without the program name.
int RunQx4Ctl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Set from a signal handler to end `watch`; lock-free, so safe to set there.
std::atomic<bool>& InterruptRequested();

}  // namespace qx4::cli
