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

// Set by Interrupt; `watch` ends on it.
std::atomic<bool>& InterruptRequested();

// What SIGINT and SIGTERM do: the running command ends promptly, closing the
// configuration session it opened where the curtain still answers, with exit
// code 128 + `signal`. Callable from any thread, not from a signal handler.
void Interrupt(int signal);

}  // namespace qx4::cli
