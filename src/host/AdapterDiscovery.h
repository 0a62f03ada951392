// The main window's adapter discovery: the Discover and ">" buttons and what a
// datagram on the discovery port does to the address box. User-interface thread.
#pragma once

#include <cstdint>

#include "host/AddressListPort.h"
#include "host/BrowserPort.h"
#include "host/HostWindowState.h"
#include "link/DiscoveryEndpoint.h"

namespace qx4 {

class AdapterDiscovery : public DiscoveryTarget {
 public:
  // `endpoint` is the window's own, opened here for the window's life.
  AdapterDiscovery(DiscoveryEndpoint& endpoint, HostWindowState& window, AddressListPort& addresses,
                   BrowserPort& browser);
  ~AdapterDiscovery() override;
  AdapterDiscovery(const AdapterDiscovery&) = delete;
  AdapterDiscovery& operator=(const AdapterDiscovery&) = delete;

  // Opens the discovery port for the window's life; when it cannot, Discover tries again.
  void StartDiscovery();
  void StopDiscovery();
  bool IsAvailable() const { return endpoint.IsOpen(); }
  // This machine's first address is still being looked up; the port opens after.
  bool IsStarting() const { return endpoint.Starting(); }
  // This machine's name did not resolve: the request goes to a simulator on
  // loopback and to every interface's broadcast.
  bool OwnNameUnresolved() const { return endpoint.FirstAddressFailed(); }
  // Button "Disco&ver": one request; the next reply fills the address box.
  // False when the discovery port cannot be opened (another program holds it):
  // nothing is sent, and the caller says so.
  bool Discover();
  // Button ">": the adapter's own web page, or the start page for an empty box.
  void ResolveAddress();

  void OnDiscoveryReply(const std::uint8_t* data, int length, const SocketAddress& sender) override;

 private:
  // This machine's first address, or the address of any of its interfaces.
  static bool IsOwnAddress(std::uint32_t hostOrderAddress);
  // The endpoint's own request, heard back: from this machine and the discovery
  // port. A simulated adapter on this machine answers from another port.
  static bool IsOwnRequest(const SocketAddress& sender);

  HostWindowState& window;
  AddressListPort& addresses;
  BrowserPort& browser;
  DiscoveryEndpoint& endpoint;
};

}  // namespace qx4
