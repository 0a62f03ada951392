// The UDP endpoint of adapter discovery: bound to the discovery port with
// broadcast permission, it sends the request and hands every datagram, with its
// sender, synchronously to the main window.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "link/SocketEndpoint.h"
#include "platform/Platform.h"

namespace qx4 {

// The main window's handler of one discovery datagram.
class DiscoveryTarget {
 public:
  virtual ~DiscoveryTarget() = default;
  // User-interface thread; `data` is valid only during the call.
  virtual void OnDiscoveryReply(const std::uint8_t* data, int length,
                                const SocketAddress& sender) = 0;
};

class DiscoveryEndpoint : public SocketEndpoint {
 public:
  explicit DiscoveryEndpoint(Platform& ui);
  ~DiscoveryEndpoint() override;

  // Opens the discovery port and starts the worker; `window` gets the datagrams.
  bool Start(DiscoveryTarget* window);
  // Stops the worker; no datagram reaches the window afterwards.
  void Stop();
  // Makes the last request's destinations the whole peer list, without a
  // look-up: it runs for every datagram.
  void ResetPeers();
  // Sends the request to its destinations alone.
  void SendRequest();

 protected:
  void OnBytesReceived(const std::uint8_t* data, int length) override;
  // A failed read is ignored; the endpoint keeps receiving.
  void OnLinkEvent(int) override {}

 private:
  // Where a request goes: this machine's first address, on the port of a
  // simulated adapter there, and the broadcasts. Found once per request.
  void FindDestinations();

  Platform& platform;
  std::vector<SocketAddress> destinations;
  std::atomic<DiscoveryTarget*> window{nullptr};
};

}  // namespace qx4
