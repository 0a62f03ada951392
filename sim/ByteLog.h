// The --log file: one line per chunk received from a host, "seconds.micros HEX BYTES",
// seconds counted from the simulator's start. Thread-safe.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

namespace qx4sim {

class ByteLog {
 public:
  ByteLog() = default;
  ~ByteLog();
  ByteLog(const ByteLog&) = delete;
  ByteLog& operator=(const ByteLog&) = delete;

  bool Open(const std::string& path, std::chrono::steady_clock::time_point start);
  void Write(const std::uint8_t* bytes, std::size_t size);

 private:
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace qx4sim
