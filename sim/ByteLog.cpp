/*
 * Appends timestamped hex lines to a file that Open creates or truncates. One mutex covers the
 * file handle and the start time, so lines from different threads do not interleave.
 */
#include "sim/ByteLog.h"

#include "sim/FrameEncoding.h"

namespace qx4sim {

ByteLog::~ByteLog() {
  if (file_ != nullptr) std::fclose(file_);
}

bool ByteLog::Open(const std::string& path, std::chrono::steady_clock::time_point start) {
  std::lock_guard lock(mutex_);
  file_ = std::fopen(path.c_str(), "w");
  start_ = start;
  return file_ != nullptr;
}

void ByteLog::Write(const std::uint8_t* bytes, std::size_t size) {
  std::lock_guard lock(mutex_);
  // Without a successful Open, writing is a silent no-op, so callers need not check whether
  // logging is on.
  if (file_ == nullptr) return;
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start_)
                          .count();
  std::fprintf(file_, "%lld.%06lld %s\n", static_cast<long long>(micros / 1000000),
               static_cast<long long>(micros % 1000000), FormatHex(bytes, size).c_str());
  // Tests read the file while the simulator runs.
  std::fflush(file_);
}

}  // namespace qx4sim
