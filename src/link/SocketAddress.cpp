/*
 * Turns host and service texts into IPv4 addresses and ports, and addresses back into text, using
 * the system's name databases. The resolving functions work in host byte order; MakeAddress joins
 * their results and converts them to the network order that SocketAddress stores. Host lookups
 * share one helper, which copies the answer out of the system's storage before anyone uses it.
 * Choosing the address to bind to is plain arithmetic on values already resolved.
 */
#include "link/SocketAddress.h"

#include <cstdio>
#include <cstring>

#include "link/SocketApi.h"

namespace qx4 {

namespace {

constexpr std::size_t kHostNameMax = 260;

struct HostAnswer {
  std::string name;  // official name
  bool hasAddress = false;
  int addressLength = 0;
  std::uint32_t first = 0;  // network byte order
};

// The entry points into storage that ends with the lookup's stack buffer or is reused by the
// thread's next lookup, so name and address are copied here. An address under 4 bytes leaves
// `first` at 0, so callers check the length before using it.
void FillAnswer(const hostent& entry, HostAnswer& out) {
  out.name = entry.h_name != nullptr ? entry.h_name : "";
  out.addressLength = entry.h_length;
  out.hasAddress = entry.h_addr_list != nullptr && entry.h_addr_list[0] != nullptr;
  if (out.hasAddress && entry.h_length >= 4) std::memcpy(&out.first, entry.h_addr_list[0], 4);
}

// The re-entrant lookup: the UI thread and the workers may resolve at once.
bool LookUpHost(const char* name, HostAnswer& out) {
#ifdef _WIN32
  const hostent* entry = gethostbyname(name);  // Winsock keeps the answer per thread
  if (entry == nullptr) return false;
  FillAnswer(*entry, out);
#else
  hostent storage{};
  hostent* entry = nullptr;
  int error = 0;
  char work[16384];
  // A return of 0 can still mean that no host was found; only a non-null `entry` proves an answer.
  if (gethostbyname_r(name, &storage, work, sizeof work, &entry, &error) != 0 || entry == nullptr) {
    return false;
  }
  FillAnswer(*entry, out);
#endif
  return true;
}

// The array has one byte more than gethostname is told of, so a name that fills the limit still
// gets its terminator.
bool MachineName(char (&name)[kHostNameMax + 1]) {
  if (gethostname(name, static_cast<int>(kHostNameMax)) != 0) return false;
  name[kHostNameMax] = '\0';
  return true;
}

bool CopyOut(const std::string& text, char* buffer, std::size_t capacity) {
  if (text.size() + 1 > capacity) return false;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return true;
}

}  // namespace

std::uint32_t SocketAddress::HostOrderAddress() const {
  return ntohl(address);
}

std::uint16_t SocketAddress::HostOrderPort() const {
  return ntohs(port);
}

std::uint16_t ResolveService(const char* text) {
  if (text == nullptr) return 0;
  if (text[0] >= '0' && text[0] <= '9') {
    // Wraps like the 16-bit port field it ends in, without overflowing on long texts.
    std::uint16_t port = 0;
    for (const char* p = text; *p >= '0' && *p <= '9'; ++p) {
      // "80x" stops at the x and gives 80; "65537" reaches 6553, then 65530 + 7 wraps to 1.
      port = static_cast<std::uint16_t>(port * 10u + static_cast<unsigned>(*p - '0'));
    }
    return port;
  }
#ifdef _WIN32
  const servent* entry = getservbyname(text, nullptr);
#else
  servent storage{};
  servent* entry = nullptr;
  char work[4096];
  if (getservbyname_r(text, nullptr, &storage, work, sizeof work, &entry) != 0) entry = nullptr;
#endif
  if (entry == nullptr) return 0;
  return ntohs(static_cast<std::uint16_t>(entry->s_port));
}

std::uint32_t ResolveHost(const char* text) {
  char name[kHostNameMax + 1];
  if (text == nullptr) {
    if (!LocalHostName(name, sizeof name)) return kLookupFailed;
    text = name;
  }
  // Numeric addresses are settled here, without asking the name database.
  const std::uint32_t dotted = inet_addr(text);
  if (dotted != INADDR_NONE) return ntohl(dotted);
  // inet_addr cannot tell this address from its own failure.
  if (std::strcmp(text, "255.255.255.255") == 0) return kLimitedBroadcast;
  HostAnswer answer;
  if (!LookUpHost(text, answer) || !answer.hasAddress || answer.addressLength < 4) {
    return kLookupFailed;
  }
  return ntohl(answer.first);
}

SocketAddress MakeAddress(const char* host, const char* service, std::uint16_t family, bool& ok) {
  SocketAddress result;
  result.family = family;
  result.address = htonl(ResolveHost(host));
  result.port = htons(ResolveService(service));
  ok = result.address != 0 || result.port != 0;
  return result;
}

bool LocalHostName(char* buffer, std::size_t capacity) {
  if (buffer == nullptr || capacity == 0) return false;
  char name[kHostNameMax + 1];
  if (!MachineName(name)) return false;
  HostAnswer answer;
  // Prefers the official name from the database; a machine whose name does not resolve still gets
  // its bare name. LocalAddressText has no such fallback and fails instead.
  if (LookUpHost(name, answer)) return CopyOut(answer.name, buffer, capacity);
  return CopyOut(name, buffer, capacity);
}

bool LocalAddressText(char* buffer, std::size_t capacity) {
  if (buffer == nullptr || capacity == 0) return false;
  char name[kHostNameMax + 1];
  if (!MachineName(name)) return false;
  HostAnswer answer;
  if (!LookUpHost(name, answer) || !answer.hasAddress || answer.addressLength < 4) return false;
  return CopyOut(DottedText(ntohl(answer.first)), buffer, capacity);
}

std::string DottedText(std::uint32_t hostOrderAddress) {
  // Fits the longest result, 15 characters, and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", (hostOrderAddress >> 24) & 0xFFu,
                (hostOrderAddress >> 16) & 0xFFu, (hostOrderAddress >> 8) & 0xFFu,
                hostOrderAddress & 0xFFu);
  return text;
}

std::uint32_t ChooseBindAddress(std::uint32_t firstAddress, std::uint32_t peerAddress) {
  const auto isLoopback = [](std::uint32_t a) { return (a >> 24) == 127u; };
  // A machine whose name does not resolve has no first address at all: binding
  // the failed lookup's 255.255.255.255 would cut every link.
  if (firstAddress == kLookupFailed) return INADDR_ANY;
  if (isLoopback(firstAddress) && !isLoopback(peerAddress)) return INADDR_ANY;
  return firstAddress;
}

}  // namespace qx4
