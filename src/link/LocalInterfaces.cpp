/*
 * Lists the machine's IPv4 interfaces that are up and works out where a broadcast on each would
 * go. Outside Windows, one walk over the system's list gathers addresses, masks and reported
 * broadcasts, then a second pass judges each broadcast against the full set of own addresses. On
 * Windows only the addresses are read, through a short-lived socket. A failed system call gives an
 * empty result, not an error.
 */
#include "link/LocalInterfaces.h"

#include <algorithm>
#include <cstring>

#include "link/SocketApi.h"

namespace qx4 {

namespace {

#ifdef _WIN32
constexpr int kInterfacesMax = 64;  // more than a desktop machine has
#endif

#ifndef _WIN32
// Null or another address family gives 0, which BroadcastAddress takes as nothing reported.
std::uint32_t HostOrder(const sockaddr* a) {
  if (a == nullptr || a->sa_family != AF_INET) return 0;
  sockaddr_in in{};
  std::memcpy(&in, a, sizeof in);
  return ntohl(in.sin_addr.s_addr);
}
#endif

}  // namespace

std::uint32_t BroadcastAddress(std::uint32_t address, std::uint32_t netmask, std::uint32_t reported,
                               const std::vector<std::uint32_t>& own) {
  const auto isOwn = [&](std::uint32_t a) {
    return std::find(own.begin(), own.end(), a) != own.end();
  };
  if (reported != 0 && !isOwn(reported)) return reported;
  const std::uint32_t derived = address | ~netmask;
  return derived == address || isOwn(derived) ? 0 : derived;
}

std::vector<LocalInterface> UpInterfaces() {
  std::vector<LocalInterface> result;
#ifndef _WIN32
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return result;
  struct Raw {
    LocalInterface entry;
    std::uint32_t netmask;
    std::uint32_t reported;
  };
  std::vector<Raw> raw;
  std::vector<std::uint32_t> own;
  for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
    if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) continue;
    if ((i->ifa_flags & IFF_UP) == 0) continue;
    Raw r{};
    r.entry.address = HostOrder(i->ifa_addr);
    r.entry.loopback = (i->ifa_flags & IFF_LOOPBACK) != 0;
    r.netmask = HostOrder(i->ifa_netmask);
    r.reported = (i->ifa_flags & IFF_BROADCAST) != 0 ? HostOrder(i->ifa_broadaddr) : 0;
    if ((i->ifa_flags & IFF_BROADCAST) == 0) r.netmask = ~0u;  // cannot broadcast
    own.push_back(r.entry.address);
    raw.push_back(r);
  }
  ::freeifaddrs(list);
  // Waits for the walk to end, because a reported broadcast may be the address of an interface
  // listed later.
  for (Raw& r : raw) {
    r.entry.broadcast = BroadcastAddress(r.entry.address, r.netmask, r.reported, own);
    result.push_back(r.entry);
  }
#endif
  return result;
}

std::vector<std::uint32_t> OwnAddresses() {
  std::vector<std::uint32_t> result;
#ifdef _WIN32
  // Carries no traffic; the interface query needs a socket to be asked on.
  const SOCKET probe = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  if (probe == INVALID_SOCKET) return result;
  INTERFACE_INFO list[kInterfacesMax];
  DWORD bytes = 0;
  if (::WSAIoctl(probe, SIO_GET_INTERFACE_LIST, nullptr, 0, list, sizeof list, &bytes, nullptr,
                 nullptr) == 0) {
    for (DWORD n = 0; n < bytes / sizeof(INTERFACE_INFO); ++n) {
      const sockaddr_in& a = list[n].iiAddress.AddressIn;
      if ((list[n].iiFlags & IFF_UP) != 0 && a.sin_family == AF_INET) {
        result.push_back(ntohl(a.sin_addr.s_addr));
      }
    }
  }
  ::closesocket(probe);
#else
  for (const LocalInterface& i : UpInterfaces()) result.push_back(i.address);
#endif
  return result;
}

}  // namespace qx4
