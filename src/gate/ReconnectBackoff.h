// The waits between connection attempts to one adapter: kFirstMs, doubled at
// each attempt up to kMaxMs, from the first again once a connection succeeded.
#pragma once

#include <algorithm>
#include <cstdint>

namespace qx4::gate {

class ReconnectBackoff {
 public:
  static constexpr std::uint32_t kFirstMs = 1000;
  static constexpr std::uint32_t kMaxMs = 30000;

  // The wait before the next attempt; each call doubles the one after it.
  std::uint32_t NextMs() {
    const std::uint32_t wait = next;
    next = std::min(next * 2, kMaxMs);
    return wait;
  }
  void Reset() { next = kFirstMs; }

 private:
  std::uint32_t next = kFirstMs;
};

}  // namespace qx4::gate
