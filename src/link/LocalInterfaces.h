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

// The interface's broadcast address: the one it reports, or, when it reports
// none or one of this machine's own addresses (an address added without a
// broadcast), the one its address and netmask give; 0 when even that is the
// address itself (a host route). Never one of `own`: a request sent there would
// reach this machine alone.
std::uint32_t BroadcastAddress(std::uint32_t address, std::uint32_t netmask, std::uint32_t reported,
                               const std::vector<std::uint32_t>& own);

// Empty on Windows, where this machine's first address is its LAN address and
// the plain limited broadcast reaches the network.
std::vector<LocalInterface> UpInterfaces();

// The IPv4 addresses of this machine's interfaces that are up, on every
// platform, read from the interfaces and never by name.
std::vector<std::uint32_t> OwnAddresses();

}  // namespace qx4
