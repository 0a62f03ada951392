/*
 * Sent writes one steady-clock time per call to a file held open until destruction. Until Open has
 * succeeded, Sent does nothing, so callers need no check.
 */
#include "sim/SendLog.h"

#include <chrono>

namespace qx4sim {

SendLog::~SendLog() {
  if (file_ != nullptr) std::fclose(file_);
}

bool SendLog::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void SendLog::Sent() {
  if (file_ == nullptr) return;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  std::fprintf(file_, "%lld\n", static_cast<long long>(ns));
}

}  // namespace qx4sim
