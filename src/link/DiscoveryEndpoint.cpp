#include "link/DiscoveryEndpoint.h"

#include "link/LinkProtocol.h"
#include "link/LocalInterfaces.h"
#include "link/SocketApi.h"

namespace qx4 {

namespace {

SocketAddress DiscoveryAddress(std::uint32_t hostOrderAddress,
                               std::uint16_t port = link::kDiscoveryPort) {
  SocketAddress a;
  a.family = kAfInet;
  a.port = htons(port);
  a.address = htonl(hostOrderAddress);
  return a;
}

// This machine's first address, where a simulated adapter listens (loopback
// when the name does not resolve).
std::uint32_t OwnFirstAddress() {
  const std::uint32_t first = ResolveHost(nullptr);
  return first == kLookupFailed ? INADDR_LOOPBACK : first;
}

}  // namespace

DiscoveryEndpoint::DiscoveryEndpoint(Platform& ui) : platform(ui) {}

DiscoveryEndpoint::~DiscoveryEndpoint() {
  // The worker calls this class's hook: it must end before this part is gone.
  window.store(nullptr);
  StopWorker();
}

bool DiscoveryEndpoint::Start(DiscoveryTarget* target) {
  if (!OpenBroadcast(link::kDiscoveryService)) return false;
  FindDestinations();
  window.store(target);
  return StartWorker();
}

void DiscoveryEndpoint::Stop() {
  if (IsOpen()) StopWorker();
  window.store(nullptr);
}

void DiscoveryEndpoint::ResetPeers() {
  ClearPeers();
  for (const SocketAddress& d : destinations) AddPeer(d);
}

void DiscoveryEndpoint::FindDestinations() {
  destinations.clear();
  destinations.push_back(DiscoveryAddress(OwnFirstAddress(), link::kLocalDiscoveryPort));
  // Bound to a LAN address the limited broadcast leaves by that address's
  // interface. Bound to the wildcard it leaves by the default route alone, or
  // not at all without one: then each interface gets its own broadcast.
  if (LocalAddress().address == htonl(INADDR_ANY)) {
    const std::size_t before = destinations.size();
    for (const LocalInterface& i : UpInterfaces()) {
      if (i.loopback || i.broadcast == 0) continue;
      destinations.push_back(DiscoveryAddress(i.broadcast));
    }
    if (destinations.size() > before) return;
  }
  destinations.push_back(DiscoveryAddress(INADDR_BROADCAST));
}

void DiscoveryEndpoint::SendRequest() {
  FindDestinations();
  ResetPeers();
  Write(reinterpret_cast<const std::uint8_t*>(link::kDiscoveryRequest),
        link::kDiscoveryRequestLength, kNoTimeLimit);
}

void DiscoveryEndpoint::OnBytesReceived(const std::uint8_t* data, int length) {
  const SocketAddress sender = DatagramSender();
  platform.Invoke(
      [this, data, length, sender] {
        if (DiscoveryTarget* target = window.load()) target->OnDiscoveryReply(data, length, sender);
      },
      link::kDiscoveryHandOffMs, Stopping());
}

}  // namespace qx4
