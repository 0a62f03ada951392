/*
 * Spawns a program with its output in a log file, then follows it by polling: waitpid for its end,
 * the log for a text. The constructor leaves pid at -1 when the spawn fails, and Wait sets ended
 * once it has collected the child. Signal and the destructor check both, because a collected pid
 * may since belong to another process.
 */
#include "ChildProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace qx4::test {

namespace {
// How often a wait looks again at what it waits for; the guard bounds it.
constexpr auto kLookAgain = std::chrono::milliseconds(20);
}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> argv, std::string log)
    : logFile(std::move(log)) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions run in the order added, so the log is on standard output before standard error
  // becomes a copy of it. O_APPEND keeps what an earlier run wrote to the same file.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // The test binary may block signals in its threads; the child starts with none blocked.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  // Without this flag the mask set above would be ignored.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  std::vector<char*> args;
  // These pointers lead into argv, held by value here, so the strings last until the spawn is
  // done.
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  if (posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
}

ChildProcess::~ChildProcess() {
  if (pid <= 0 || ended) return;
  kill(pid, SIGKILL);
  int status = 0;
  // Collects the killed child, which would otherwise stay a zombie.
  waitpid(pid, &status, 0);
}

void ChildProcess::Signal(int signal) const {
  if (pid > 0 && !ended) kill(pid, signal);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds guard) {
  if (pid <= 0) return std::nullopt;
  const auto end = std::chrono::steady_clock::now() + guard;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      ended = true;
      // An end by SIGKILL, signal 9, gives 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(kLookAgain);
  }
}

std::string ChildProcess::Log() const {
  std::ifstream in(logFile);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool ChildProcess::WaitForLog(const std::string& text, std::chrono::milliseconds guard) const {
  const auto end = std::chrono::steady_clock::now() + guard;
  // The whole log is read anew each time, so text written before the call counts too.
  while (Log().find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(kLookAgain);
  }
  return true;
}

long ChildProcess::ResidentKb() const {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    // A line "VmRSS: 5120 kB" gives 5120: stol skips the blanks and stops at the unit.
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

bool IsExecutable(const std::string& path) {
  return access(path.c_str(), X_OK) == 0;
}

}  // namespace qx4::test
