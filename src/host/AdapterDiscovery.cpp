#include "host/AdapterDiscovery.h"

#include <algorithm>

#include "host/AddressRules.h"
#include "link/LinkProtocol.h"
#include "link/LocalInterfaces.h"

namespace qx4 {

namespace {
constexpr std::uint32_t kNoAddress = 0;
}  // namespace

AdapterDiscovery::AdapterDiscovery(DiscoveryEndpoint& e, HostWindowState& w, AddressListPort& a,
                                   BrowserPort& b)
    : window(w), addresses(a), browser(b), endpoint(e) {}

AdapterDiscovery::~AdapterDiscovery() {
  StopDiscovery();
}

void AdapterDiscovery::StartDiscovery() {
  endpoint.Start(this);
}

void AdapterDiscovery::StopDiscovery() {
  endpoint.Stop();
}

bool AdapterDiscovery::Discover() {
  // The port may have been freed since the window opened.
  if (!endpoint.IsOpen() && !endpoint.Starting()) StartDiscovery();
  if (!endpoint.IsOpen() && !endpoint.Starting()) return false;
  // Before this machine's first address is known the request waits for it.
  endpoint.SendRequest();
  window.firstReplyPending = true;
  return true;
}

void AdapterDiscovery::ResolveAddress() {
  const std::string typed = addresses.EditText();
  if (typed.empty()) {
    browser.ShowDefaultPage();
    return;
  }
  AddToList(addresses, typed);
  // The browser looks a name up itself, off the user-interface thread.
  window.currentAddress = typed;
  browser.ShowPage(window.currentAddress);
}

void AdapterDiscovery::OnDiscoveryReply(const std::uint8_t*, int length,
                                        const SocketAddress& sender) {
  if (length == 0) return;
  const std::uint32_t address = sender.HostOrderAddress();
  if (!window.connected && address != kNoAddress && address != kLimitedBroadcast &&
      !IsOwnRequest(sender)) {
    const std::string text = DottedText(address);
    if (window.firstReplyPending) {
      addresses.SetEditText(text);
      window.firstReplyPending = false;
    }
    AddToList(addresses, text);
  }
  // Also while connected, or the list would keep every sender.
  endpoint.ResetPeers();
}

bool AdapterDiscovery::IsOwnRequest(const SocketAddress& sender) {
  return sender.HostOrderPort() == link::kDiscoveryPort && IsOwnAddress(sender.HostOrderAddress());
}

bool AdapterDiscovery::IsOwnAddress(std::uint32_t address) {
  // From the interfaces, never by name: a look-up per datagram would hold the
  // user-interface thread for as long as a name server takes. A wildcard-bound
  // endpoint hears its own request from every interface.
  const std::vector<std::uint32_t> own = OwnAddresses();
  return std::find(own.begin(), own.end(), address) != own.end();
}

}  // namespace qx4
