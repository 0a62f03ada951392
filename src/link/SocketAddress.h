// IPv4 socket addresses and the address functions built on the system's
// host and service databases.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace qx4 {

// The 16-byte sockaddr_in record: family, port and address in network byte
// order, 8 bytes of zero padding.
struct SocketAddress {
  std::uint16_t family = 0;
  std::uint16_t port = 0;     // network byte order
  std::uint32_t address = 0;  // network byte order
  std::uint8_t padding[8] = {};

  // Same peer: family, port and address equal; the padding does not count.
  bool SamePeer(const SocketAddress& other) const {
    return family == other.family && port == other.port && address == other.address;
  }
  // The address in host byte order.
  std::uint32_t HostOrderAddress() const;
  // The port in host byte order.
  std::uint16_t HostOrderPort() const;
};
static_assert(sizeof(SocketAddress) == 16);

inline constexpr std::uint16_t kAfInet = 2;
// 255.255.255.255 in host byte order: the limited broadcast, and what a failed lookup gives.
inline constexpr std::uint32_t kLimitedBroadcast = 0xFFFFFFFFu;
inline constexpr std::uint32_t kLookupFailed = kLimitedBroadcast;

// Port in host byte order: the leading decimal digits, or a service name's port, or 0.
std::uint16_t ResolveService(const char* text);
// IPv4 address in host byte order; no text means this machine's name; failure gives kLookupFailed.
std::uint32_t ResolveHost(const char* text);
// `ok` is true when the address or the port is nonzero.
SocketAddress MakeAddress(const char* host, const char* service, std::uint16_t family, bool& ok);
bool LocalHostName(char* buffer, std::size_t capacity);
bool LocalAddressText(char* buffer, std::size_t capacity);

// "a.b.c.d" of an address in host byte order.
std::string DottedText(std::uint32_t hostOrderAddress);

// The local address a socket that talks to `peer` binds to: this machine's
// first address, unless that is a loopback address and the peer is not, or the
// machine's name does not resolve (then the wildcard), so that a host name
// mapped to 127.0.1.1, or mapped to nothing, cannot cut the link. Both in host
// byte order.
std::uint32_t ChooseBindAddress(std::uint32_t firstAddress, std::uint32_t peerAddress);

}  // namespace qx4
