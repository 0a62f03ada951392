// The exit codes of qx4ctl, one per kind of failure (listed in README.md).
#pragma once

#include <string_view>
#include <utility>

namespace qx4::cli {

enum ExitCode : int {
  ExitOk = 0,
  ExitUsage = 2,    // bad command line or option value
  ExitConnect = 3,  // the TCP connection to the adapter could not be opened
  ExitNoReply = 4,  // a command got no reply (abandoned after its retries)
  ExitFile = 5,     // a configuration file could not be read, refused or written
  ExitRefused = 6,  // the curtain's state, the record's rules or the scan-cycle rule forbid it
};

// What each code means, in the words of the help.
inline constexpr std::pair<ExitCode, std::string_view> kExitCodeMeanings[] = {
    {ExitOk, "done"},          {ExitUsage, "usage"}, {ExitConnect, "no connection"},
    {ExitNoReply, "no reply"}, {ExitFile, "file"},   {ExitRefused, "refused"},
};

// Ended by SIGINT or SIGTERM: 128 + the signal's number, as a shell reports a
// process that the signal ended.
inline ExitCode InterruptedExit(int signal) {
  return static_cast<ExitCode>(128 + signal);
}

}  // namespace qx4::cli
