#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "link/LocalInterfaces.h"
#include "link/SocketAddress.h"
#include "sim/SocketSystem.h"

namespace qx4 {
namespace {

struct HostCase {
  const char* text;
  std::uint32_t expected;
};

// The broadcast address and a failed lookup give the same number, so a caller cannot tell them
// apart by the result.
TEST(ResolveHost, DottedNamesAndFailures) {
  const HostCase cases[] = {
      {"255.255.255.255", 0xFFFFFFFFu},  // no lookup, though dotted parsing calls it a failure
      {"127.0.0.1", 0x7F000001u},       {"192.168.10.20", 0xC0A80A14u}, {"localhost", 0x7F000001u},
      {"bad..name", 0xFFFFFFFFu},  // refused by the resolver itself: no query leaves the machine
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveHost(c.text), c.expected) << c.text;
}

// Some machines (containers, fresh chroots) have a name that resolves to nothing.
bool MachineNameResolves() {
  return ResolveHost(nullptr) != 0xFFFFFFFFu;
}

// Null must take the same path as looking up the machine's name by hand, so the two results are
// compared with each other and not with a fixed address.
TEST(ResolveHost, NoTextMeansThisMachinesFirstAddress) {
  if (!MachineNameResolves()) GTEST_SKIP() << "this machine's name does not resolve";
  char name[261];
  ASSERT_TRUE(LocalHostName(name, sizeof name));
  EXPECT_EQ(ResolveHost(nullptr), ResolveHost(name));
  EXPECT_NE(ResolveHost(nullptr), 0xFFFFFFFFu);
}

struct ServiceCase {
  const char* text;
  std::uint16_t expected;
};

// Port 0 is the answer both for the text "0" and for a service name nobody knows.
TEST(ResolveService, DigitsAndServiceNames) {
  const ServiceCase cases[] = {
      {"30303", 30303}, {"0", 0},
      {"23", 23},       {"23abc", 23},  // the leading digits count
      {"http", 80},     {"no-such-service-name", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveService(c.text), c.expected) << c.text;
}

// No skip is needed here: if the name does not resolve, both sides hold 0xFFFFFFFF, which is still
// a nonzero address and so leaves ok true.
TEST(MakeAddress, NoHostIsThisMachineWithPortZeroAndOk) {
  bool ok = false;
  const SocketAddress a = MakeAddress(nullptr, "0", kAfInet, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(a.family, kAfInet);
  EXPECT_EQ(a.port, 0);
  EXPECT_EQ(a.address, htonl(ResolveHost(nullptr)));
  for (const auto b : a.padding) EXPECT_EQ(b, 0);
}

TEST(MakeAddress, NetworkByteOrderAndOkRule) {
  bool ok = true;
  // Port 258 is 0x0102, so network order puts 01 before 02 in memory, where x86 would store 02
  // first.
  const SocketAddress a = MakeAddress("1.2.3.4", "258", kAfInet, ok);
  EXPECT_TRUE(ok);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&a);
  const std::uint8_t expected[8] = {2, 0, 0x01, 0x02, 1, 2, 3, 4};  // family in host order (x86)
  EXPECT_EQ(std::memcmp(bytes, expected, sizeof expected), 0);

  // ok turns false when address and port are both zero; a nonzero value in either one is enough to
  // make it true.
  MakeAddress("0.0.0.0", "0", kAfInet, ok);
  EXPECT_FALSE(ok);
  MakeAddress("0.0.0.0", "1", kAfInet, ok);
  EXPECT_TRUE(ok);
}

TEST(SocketAddress, SamePeerIgnoresPadding) {
  SocketAddress a;
  a.family = kAfInet;
  a.port = 7;
  a.address = 9;
  SocketAddress b = a;
  b.padding[3] = 1;
  EXPECT_TRUE(a.SamePeer(b));
  b.port = 8;
  EXPECT_FALSE(a.SamePeer(b));
}

TEST(LocalHostName, ChecksArgumentsAndCapacity) {
  char name[261];
  ASSERT_TRUE(LocalHostName(name, sizeof name));
  // The terminating null counts towards the capacity: one byte less than this is refused, and
  // exactly this much succeeds.
  const std::size_t needed = std::strlen(name) + 1;
  EXPECT_FALSE(LocalHostName(nullptr, sizeof name));
  EXPECT_FALSE(LocalHostName(name, 0));
  char exact[261];
  EXPECT_FALSE(LocalHostName(exact, needed - 1));
  EXPECT_TRUE(LocalHostName(exact, needed));
  EXPECT_STREQ(exact, name);
}

TEST(LocalAddressText, FirstAddressDottedAndCapacity) {
  if (!MachineNameResolves()) GTEST_SKIP() << "this machine's name does not resolve";
  char text[32];
  ASSERT_TRUE(LocalAddressText(text, sizeof text));
  const std::string expected = DottedText(ResolveHost(nullptr));
  EXPECT_EQ(text, expected);
  EXPECT_FALSE(LocalAddressText(nullptr, sizeof text));
  EXPECT_FALSE(LocalAddressText(text, 0));
  EXPECT_FALSE(LocalAddressText(text, expected.size()));
  EXPECT_TRUE(LocalAddressText(text, expected.size() + 1));
}

TEST(DottedText, NoLeadingZeros) {
  EXPECT_EQ(DottedText(0x7F000001u), "127.0.0.1");
  EXPECT_EQ(DottedText(0xC0A8000Au), "192.168.0.10");
  EXPECT_EQ(DottedText(0xFFFFFFFFu), "255.255.255.255");
  EXPECT_EQ(DottedText(0), "0.0.0.0");
}

// An expected 0 is the wildcard, which binds to all interfaces.
struct BindCase {
  std::uint32_t first;
  std::uint32_t peer;
  std::uint32_t expected;
};

TEST(ChooseBindAddress, WildcardForLoopbackFirstAndRemotePeerOrNoFirstAddress) {
  constexpr std::uint32_t kLoop = 0x7F000001u;     // 127.0.0.1
  constexpr std::uint32_t kDebian = 0x7F000101u;   // 127.0.1.1
  constexpr std::uint32_t kLan = 0xC0A80102u;      // 192.168.1.2
  constexpr std::uint32_t kAdapter = 0xC0A8010Au;  // 192.168.1.10
  const BindCase cases[] = {
      {kLoop, kAdapter, 0},    {kDebian, kAdapter, 0},    {kDebian, 0xFFFFFFFFu, 0},
      {kLoop, kLoop, kLoop},   {kDebian, kLoop, kDebian}, {kLan, kAdapter, kLan},
      {kLan, kLoop, kLan},     {kLan, 0xFFFFFFFFu, kLan}, {0xFFFFFFFFu, kAdapter, 0},
      {0xFFFFFFFFu, kLoop, 0},  // the machine's name did not resolve
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseBindAddress(c.first, c.peer), c.expected)
        << DottedText(c.first) << " -> " << DottedText(c.peer);
  }
}

TEST(BroadcastAddress, TheReportedOneOrElseTheNetmasksNeverThisMachine) {
  const std::uint32_t host = 0x0A4D0101;  // 10.77.1.1
  const std::vector<std::uint32_t> own{host, 0x7F000001};
  struct Case {
    const char* what;
    std::uint32_t netmask;
    std::uint32_t reported;
    std::uint32_t broadcast;
  };
  const Case cases[] = {
      {"reported", 0xFFFFFF00, 0x0A4D01FF, 0x0A4D01FF},
      {"none reported", 0xFFFFFF00, 0, 0x0A4D01FF},
      {"its own address reported", 0xFFFFFF00, host, 0x0A4D01FF},
      {"another own address reported", 0xFFFF0000, 0x7F000001, 0x0A4DFFFF},
      {"a host route", 0xFFFFFFFF, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BroadcastAddress(host, c.netmask, c.reported, own), c.broadcast) << c.what;
}

}  // namespace
}  // namespace qx4
