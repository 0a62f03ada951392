// The UDP endpoint of adapter discovery: bound to the discovery port with
// broadcast permission, it sends the request and hands every datagram, with its
// sender, synchronously to the main window.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "link/DiscoveryTarget.h"
#include "link/SocketEndpoint.h"
#include "platform/Platform.h"

namespace qx4 {

class DiscoveryEndpoint : public SocketEndpoint {
 public:
  // This machine's first address in host order, kLookupFailed when its name
  // does not resolve. It may wait as long as a name server takes.
  using FirstAddressLookup = std::function<std::uint32_t()>;

  explicit DiscoveryEndpoint(Platform& ui, FirstAddressLookup lookUp = LookUpFirstAddress);
  ~DiscoveryEndpoint() override;

  // Opens the discovery port and starts the worker; `window` gets the datagrams.
  // The first address is looked up once, on a thread of its own: until it is
  // known the endpoint is Starting, and it opens when the answer arrives.
  void Start(DiscoveryTarget* window);
  bool Starting() const { return lookup != nullptr; }
  // The look-up has answered: this machine's name does not resolve.
  bool FirstAddressFailed() const { return addressKnown && firstAddress == kLookupFailed; }
  // Stops the worker; no datagram reaches the window afterwards.
  void Stop();
  // Makes the last request's destinations the whole peer list, without a
  // look-up: it runs for every datagram.
  void ResetPeers();
  // Sends the request to its destinations alone; while Starting, once the
  // endpoint has opened.
  void SendRequest();

 protected:
  void OnBytesReceived(const std::uint8_t* data, int length) override;
  // A failed read is ignored; the endpoint keeps receiving.
  void OnLinkEvent(int) override {}

 private:
  // Where a request goes: this machine's first address, on the port of a
  // simulated adapter there, and the broadcasts. Found once per request.
  void FindDestinations();
  static std::uint32_t LookUpFirstAddress();
  // User-interface thread, with the look-up's answer.
  void OnFirstAddress(std::uint32_t address);
  void Open();

  // Shared with the look-up's thread, which may outlive the endpoint.
  struct Lookup;

  Platform& platform;
  FirstAddressLookup lookUp;
  std::shared_ptr<Lookup> lookup;  // while the look-up runs
  bool addressKnown = false;
  std::uint32_t firstAddress = kLookupFailed;
  DiscoveryTarget* pendingWindow = nullptr;
  bool requestHeld = false;
  std::vector<SocketAddress> destinations;
  std::atomic<DiscoveryTarget*> window{nullptr};
};

}  // namespace qx4
