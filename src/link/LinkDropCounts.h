// Frames the link engine received but did not queue, by reason, since it was
// made: the program keeps no log, so these tell what went missing.
#pragma once

#include <cstdint>

namespace qx4 {

struct LinkDropCounts {
  std::int64_t badChecksum = 0;  // a binary frame whose checksum did not match
  std::int64_t overlong = 0;     // a frame with more payload than a message holds
  std::int64_t queueFull = 0;    // a message that found the ring full

  bool operator==(const LinkDropCounts&) const = default;
};

}  // namespace qx4
