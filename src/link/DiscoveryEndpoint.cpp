#include "link/DiscoveryEndpoint.h"

#include <mutex>
#include <system_error>
#include <thread>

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

}  // namespace

struct DiscoveryEndpoint::Lookup {
  std::mutex mutex;
  bool endpointAlive = true;
};

DiscoveryEndpoint::DiscoveryEndpoint(Platform& ui, FirstAddressLookup firstAddressLookup)
    : platform(ui), lookUp(std::move(firstAddressLookup)) {}

DiscoveryEndpoint::~DiscoveryEndpoint() {
  if (lookup) {
    // An answer that comes later is dropped, and the platform is not touched.
    const std::lock_guard<std::mutex> lock(lookup->mutex);
    lookup->endpointAlive = false;
  }
  // The worker calls this class's hook: it must end before this part is gone.
  window.store(nullptr);
  StopWorker();
}

std::uint32_t DiscoveryEndpoint::LookUpFirstAddress() {
  return ResolveHost(nullptr);
}

void DiscoveryEndpoint::Start(DiscoveryTarget* target) {
  pendingWindow = target;
  if (addressKnown) {
    Open();
    return;
  }
  if (lookup) return;
  lookup = std::make_shared<Lookup>();
  try {
    // Detached: a name server that never answers must hold neither this
    // thread nor the window's close.
    std::thread([shared = lookup, find = lookUp, &ui = platform, this] {
      const std::uint32_t address = find();
      const std::lock_guard<std::mutex> lock(shared->mutex);
      if (!shared->endpointAlive) return;
      ui.Post([shared, this, address] {
        const std::lock_guard<std::mutex> alive(shared->mutex);
        if (shared->endpointAlive) OnFirstAddress(address);
      });
    }).detach();
  } catch (const std::system_error&) {
    OnFirstAddress(kLookupFailed);
  }
}

void DiscoveryEndpoint::OnFirstAddress(std::uint32_t address) {
  lookup.reset();
  addressKnown = true;
  firstAddress = address;
  if (pendingWindow == nullptr) return;
  Open();
  if (requestHeld && IsOpen()) SendRequest();
  requestHeld = false;
}

void DiscoveryEndpoint::Open() {
  if (IsOpen() || !OpenBroadcast(link::kDiscoveryService, firstAddress)) return;
  FindDestinations();
  window.store(pendingWindow);
  StartWorker();
}

void DiscoveryEndpoint::Stop() {
  pendingWindow = nullptr;
  requestHeld = false;
  if (IsOpen()) StopWorker();
  window.store(nullptr);
}

void DiscoveryEndpoint::ResetPeers() {
  ClearPeers();
  for (const SocketAddress& d : destinations) AddPeer(d);
}

void DiscoveryEndpoint::FindDestinations() {
  destinations.clear();
  // A simulated adapter listens at this machine's first address (loopback
  // when the name does not resolve).
  const std::uint32_t own = firstAddress == kLookupFailed ? INADDR_LOOPBACK : firstAddress;
  destinations.push_back(DiscoveryAddress(own, link::kLocalDiscoveryPort));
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
  if (Starting()) {
    requestHeld = true;
    return;
  }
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
