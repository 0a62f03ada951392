/*
 * Starts the command through popen, collects its standard output until the pipe closes, and then
 * takes the exit code from closing it.
 */
#include "ProgramRun.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdio>

namespace qx4::test {

#ifdef _WIN32
const char* const kNullDevice = "NUL";
#else
const char* const kNullDevice = "/dev/null";
#endif

ProgramRun RunProgram(const std::string& commandLine) {
  ProgramRun run{-1, {}};
#ifdef _WIN32
  FILE* pipe = _popen(commandLine.c_str(), "r");
#else
  FILE* pipe = popen(commandLine.c_str(), "r");
#endif
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
#ifdef _WIN32
  run.exitCode = _pclose(pipe);  // the exit code itself
#else
  const int status = pclose(pipe);
  // pclose returns an encoded wait status; a shell ended by a signal has no exit code and leaves
  // the -1.
  if (status != -1 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
#endif
  return run;
}

}  // namespace qx4::test
