// Runs a command line through the system's shell, for the tests of the executables.
#pragma once

#include <string>

namespace qx4::test {

struct ProgramRun {
  int exitCode;        // -1 when the program did not end by itself
  std::string output;  // its standard output
};

ProgramRun RunProgram(const std::string& commandLine);

// Where a command line sends output to be thrown away.
extern const char* const kNullDevice;

}  // namespace qx4::test
