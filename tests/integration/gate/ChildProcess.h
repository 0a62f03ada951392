// A program the test starts with its standard error in a file of its own, so
// that the test can wait for a line of it, signal it and collect its end.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qx4::test {

class ChildProcess {
 public:
  // Starts `argv` (argv[0] a path) with standard output and error in `logFile`.
  ChildProcess(std::vector<std::string> argv, std::string logFile);
  // Kills it (SIGKILL) if it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid > 0; }
  pid_t Pid() const { return pid; }
  void Signal(int signal) const;
  // Its exit code, or 128 + the signal that ended it; nullopt when it still
  // runs after `guard`.
  std::optional<int> Wait(std::chrono::milliseconds guard);
  std::string Log() const;
  // Waits until the log holds `text` (at most `guard`); true once it does.
  bool WaitForLog(const std::string& text, std::chrono::milliseconds guard) const;
  // Resident memory in kB (VmRSS), 0 when it cannot be read.
  long ResidentKb() const;

 private:
  pid_t pid = -1;
  std::string logFile;
  bool ended = false;
};

// Whether an executable is there; `path` absolute.
bool IsExecutable(const std::string& path);

}  // namespace qx4::test
