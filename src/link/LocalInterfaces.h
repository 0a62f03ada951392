// The IPv4 addresses of this machine's network interfaces that are up.
#pragma once

#include <cstdint>
#include <vector>

namespace qx4 {

struct LocalInterface {
  std::uint32_t address = 0;    // host byte order
  std::uint32_t broadcast = 0;  // host byte order; 0 when the interface cannot broadcast
  bool loopback = false;
};

// Empty on Windows, where this machine's first address is its LAN address and
// the plain limited broadcast reaches the network.
std::vector<LocalInterface> UpInterfaces();

}  // namespace qx4
