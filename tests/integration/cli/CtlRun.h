// qx4ctl run in-process, its output and exit code kept for the test.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/Qx4Ctl.h"

namespace qx4::test {

struct CtlRun {
  int code;
  std::string out;
  std::string err;
};

// `qx4ctl --port <port> <args>`.
inline CtlRun RunCtlAt(const std::string& port, std::vector<std::string> args) {
  args.insert(args.begin(), {"--port", port});
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::RunQx4Ctl(args, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace qx4::test
