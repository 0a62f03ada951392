/*
 * Writes each message as one flushed line under a mutex, so lines of different threads do not mix.
 */
#include "gate/GateLog.h"

namespace qx4::gate {

void GateLog::Line(const std::string& text) {
  std::lock_guard guard(lock);
  out << "qx4gate: " << text << '\n' << std::flush;
}

void GateLog::Verbose(const std::string& text) {
  if (verbose) Line(text);
}

}  // namespace qx4::gate
