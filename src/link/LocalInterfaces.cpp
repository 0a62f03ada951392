/*
 * Walks the system's interface list and keeps the IPv4 entries that are up, converted to host byte
 * order; a failed getifaddrs call gives an empty list.
 */
#include "link/LocalInterfaces.h"

#include <cstring>

#include "link/SocketApi.h"

namespace qx4 {

std::vector<LocalInterface> UpInterfaces() {
  std::vector<LocalInterface> result;
#ifndef _WIN32
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return result;
  for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
    if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) continue;
    if ((i->ifa_flags & IFF_UP) == 0) continue;
    LocalInterface entry;
    sockaddr_in address{};
    // Copied rather than read through a cast pointer, because ifa_addr is declared as the generic
    // sockaddr.
    std::memcpy(&address, i->ifa_addr, sizeof address);
    entry.address = ntohl(address.sin_addr.s_addr);
    entry.loopback = (i->ifa_flags & IFF_LOOPBACK) != 0;
    // Without the flag, broadcast keeps its 0.
    if ((i->ifa_flags & IFF_BROADCAST) != 0 && i->ifa_broadaddr != nullptr) {
      sockaddr_in broadcast{};
      std::memcpy(&broadcast, i->ifa_broadaddr, sizeof broadcast);
      entry.broadcast = ntohl(broadcast.sin_addr.s_addr);
    }
    result.push_back(entry);
  }
  ::freeifaddrs(list);
#endif
  return result;
}

}  // namespace qx4
