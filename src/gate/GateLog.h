// The gate's log on standard error: one line per change of state, and with
// --verbose the attempts and events between. Any thread.
#pragma once

#include <mutex>
#include <ostream>
#include <string>

namespace qx4::gate {

class GateLog {
 public:
  GateLog(std::ostream& stream, bool verboseLines) : out(stream), verbose(verboseLines) {}

  void Line(const std::string& text);
  void Verbose(const std::string& text);
  bool IsVerbose() const { return verbose; }

 private:
  std::mutex lock;
  std::ostream& out;
  const bool verbose;
};

}  // namespace qx4::gate
