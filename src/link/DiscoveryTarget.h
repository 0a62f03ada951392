// The main window's handler of one discovery datagram.
#pragma once

#include <cstdint>

#include "link/SocketAddress.h"

namespace qx4 {

class DiscoveryTarget {
 public:
  virtual ~DiscoveryTarget() = default;
  // User-interface thread; `data` is valid only during the call.
  virtual void OnDiscoveryReply(const std::uint8_t* data, int length,
                                const SocketAddress& sender) = 0;
};

}  // namespace qx4
