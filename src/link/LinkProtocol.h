// The bytes and limits of the link to the adapter, as the curtain protocol
// names them.
#pragma once

#include <cstdint>

namespace qx4::link {

// Binary frame: STX, LEN, letter, data, ETX, CHK.
inline constexpr std::uint8_t kStx = 0x02;
inline constexpr std::uint8_t kEtx = 0x03;
inline constexpr int kFrameOverhead = 5;
// ASCII frame: '*', letter, characters, CR.
inline constexpr std::uint8_t kAsciiStart = 0x2A;
inline constexpr std::uint8_t kAsciiEnd = 0x0D;
// Wake-up byte sent ahead of some commands.
inline constexpr std::uint8_t kSyn = 0x16;

// Short protocol: bare values become 'B' messages 'A', value, 0x81.
inline constexpr std::uint8_t kWideMark = 0x5A;  // 'Z' before a wide value
inline constexpr std::uint16_t kMaxWideValue = 315;
inline constexpr std::uint8_t kShortLetter = 0x42;  // 'B'
inline constexpr std::uint8_t kShortHead = 0x41;    // 'A'
inline constexpr std::uint8_t kShortTail = 0x81;

// The worker's receive buffer and its wait per pass.
inline constexpr int kReceiveBufferSize = 260;
inline constexpr std::uint32_t kWorkerWaitMs = 100;

// The adapter's TCP port unless the user types another.
inline constexpr std::uint16_t kDefaultAdapterPort = 36910;

// Discovery: the request broadcast on its UDP port; any datagram back names an adapter.
inline constexpr const char* kDiscoveryService = "30303";
inline constexpr std::uint16_t kDiscoveryPort = 30303;
inline constexpr char kDiscoveryRequest[] = "Discovering...";
inline constexpr int kDiscoveryRequestLength = 14;
// A simulated adapter on this machine cannot hold the discovery port beside the
// program: it answers on this one, and the request goes to it on this machine alone.
inline constexpr std::uint16_t kLocalDiscoveryPort = 30304;
// The worker gives a datagram up when the user-interface thread has not taken it by then.
inline constexpr std::uint32_t kDiscoveryHandOffMs = 5000;

// How long a TCP connect may take before it is given up: an adapter that
// vanished from the network answers nothing, and the system's own retries
// would hold the connect for minutes.
inline constexpr int kConnectBoundMs = 10000;

}  // namespace qx4::link
