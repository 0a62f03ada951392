#include "link/SocketEndpoint.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <system_error>
#include <vector>

#include "link/LinkProtocol.h"
#include "link/SocketApi.h"

namespace qx4 {

namespace {

// Waits until `s` is readable (or writable), or `wake` is readable; false when the time ran
// out or the wait failed.
bool WaitFor(socketapi::Handle s, bool forWrite, std::uint32_t timeoutMs,
             socketapi::Handle wake = socketapi::kNone) {
  pollfd entries[2]{};
  entries[0].fd = s;
  entries[0].events = forWrite ? POLLOUT : POLLIN;
  entries[1].fd = wake;
  entries[1].events = POLLIN;
  const int timeout = timeoutMs == kNoTimeLimit ? -1
                      : timeoutMs > static_cast<std::uint32_t>(INT_MAX)
                          ? INT_MAX
                          : static_cast<int>(timeoutMs);
  if (socketapi::Poll(entries, wake == socketapi::kNone ? 1 : 2, timeout) <= 0) return false;
  return entries[0].revents != 0 && (entries[0].revents & POLLNVAL) == 0;
}

// Port and address are in network byte order on both sides, so nothing is swapped.
sockaddr_in ToSockaddr(const SocketAddress& address) {
  sockaddr_in result{};
  result.sin_family = static_cast<decltype(result.sin_family)>(address.family);
  result.sin_port = address.port;
  result.sin_addr.s_addr = address.address;
  return result;
}

SocketAddress FromSockaddr(const sockaddr_in& address) {
  SocketAddress result;
  result.family = static_cast<std::uint16_t>(address.sin_family);
  result.port = address.sin_port;
  result.address = address.sin_addr.s_addr;
  return result;
}

int Bind(socketapi::Handle s, const SocketAddress& address) {
  const sockaddr_in native = ToSockaddr(address);
  return ::bind(s, reinterpret_cast<const sockaddr*>(&native), sizeof native);
}

// A blocking connect as far as the caller sees, but one that looks at `cancelled`
// between waits of 100 ms: a black-holed peer can hold a plain connect for minutes.
bool Connect(socketapi::Handle s, const sockaddr_in& target, const std::atomic<bool>& cancelled) {
  constexpr int kSliceMs = 100;
  if (!socketapi::SetBlocking(s, false)) return false;
  const auto giveUp =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(link::kConnectBoundMs);
  if (::connect(s, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
    if (!socketapi::ConnectUnderWay()) return false;
    int ended = 0;
    while (ended == 0) {
      if (cancelled.load() || std::chrono::steady_clock::now() >= giveUp) return false;
      ended = socketapi::WaitConnectEnd(s, kSliceMs);
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (ended < 0 ||
        ::getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) != 0 ||
        error != 0) {
      return false;
    }
  }
  return socketapi::SetBlocking(s, true);
}

}  // namespace

struct SocketEndpoint::Impl {
  std::atomic<socketapi::Handle> socket{socketapi::kNone};
  std::atomic<bool> datagramMode{false};
  std::thread worker;
  std::atomic<bool> workerActive{false};
  // Closed sockets whose descriptor must outlive the worker, so that its
  // number is not reused under a worker still waiting on it.
  std::vector<socketapi::Handle> retired;
  // Open while a datagram worker runs, which then waits without a time limit:
  // nothing else would wake it, as a shutdown does not reach an unconnected
  // datagram socket everywhere.
  socketapi::Waker waker;
  std::list<SocketAddress> peers;
  std::mutex peerLock;
  SocketAddress datagramSender;  // worker thread only
};

SocketEndpoint::SocketEndpoint() : impl(std::make_unique<Impl>()) {}

SocketEndpoint::~SocketEndpoint() {
  // A derived class that overrides the hooks has to stop the worker in its own destructor: by now
  // its part of the object is gone, and a running worker would still call the hooks.
  StopWorker();
  impl->peers.clear();
}

bool SocketEndpoint::IsOpen() const {
  return impl->socket.load() != socketapi::kNone;
}

SocketAddress SocketEndpoint::LocalAddress() const {
  sockaddr_in native{};
  socklen_t length = sizeof native;
  const socketapi::Handle s = impl->socket.load();
  if (s == socketapi::kNone ||
      ::getsockname(s, reinterpret_cast<sockaddr*>(&native), &length) != 0) {
    return {};
  }
  return FromSockaddr(native);
}

SocketAddress SocketEndpoint::PeerAddress() const {
  sockaddr_in native{};
  socklen_t length = sizeof native;
  const socketapi::Handle s = impl->socket.load();
  if (s == socketapi::kNone ||
      ::getpeername(s, reinterpret_cast<sockaddr*>(&native), &length) != 0) {
    return {};
  }
  return FromSockaddr(native);
}

bool SocketEndpoint::IsWorkerRunning() const {
  return impl->workerActive.load();
}

bool SocketEndpoint::OpenClient(const char* host, const char* service) {
  const std::atomic<bool> never{false};
  return OpenClient(host, service, never);
}

bool SocketEndpoint::OpenClient(const char* host, const char* service,
                                const std::atomic<bool>& cancelled) {
  if (IsOpen()) return false;
  const socketapi::Handle s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s == socketapi::kNone) return false;
  // Wake-up bytes are timed 26-56 ms apart; Nagle's algorithm would hold them
  // back until the peer's delayed ACK and send them together.
  const int noDelay = 1;
  ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay),
               sizeof noDelay);
  bool localOk = false;
  // No host means this machine's own name, and service "0" gives port 0, which lets the system
  // pick the local port.
  SocketAddress local = MakeAddress(nullptr, "0", kAfInet, localOk);
  bool peerOk = false;
  const SocketAddress peer = MakeAddress(host, service, kAfInet, peerOk);
  local.address = htonl(ChooseBindAddress(ntohl(local.address), ntohl(peer.address)));
  if (!localOk || Bind(s, local) != 0) {
    socketapi::CloseHandle(s);
    return false;
  }
  if (!Connect(s, ToSockaddr(peer), cancelled)) {
    socketapi::CloseHandle(s);
    return false;
  }
  // Until this store IsOpen is false and Close has nothing to act on, so during the connect
  // `cancelled` is the way to give up.
  impl->socket.store(s);
  return true;
}

bool SocketEndpoint::OpenBroadcast(const char* service, std::uint32_t firstAddress) {
  if (IsOpen()) return false;
  const socketapi::Handle s = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (s == socketapi::kNone) return false;
  const int on = 1;
  if (::setsockopt(s, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on) !=
      0) {
    socketapi::CloseHandle(s);
    return false;
  }
  SocketAddress local;
  local.family = kAfInet;
  local.address = htonl(firstAddress);
  local.port = htons(ResolveService(service));
  const bool ok = local.address != 0 || local.port != 0;
  // Replies from the LAN never reach a socket bound to a loopback address.
  local.address = htonl(ChooseBindAddress(firstAddress, INADDR_BROADCAST));
  if (!ok || Bind(s, local) != 0) {
    socketapi::CloseHandle(s);
    return false;
  }
  impl->datagramMode.store(true);
  impl->socket.store(s);
  return true;
}

void SocketEndpoint::Close() {
  const socketapi::Handle s = impl->socket.exchange(socketapi::kNone);
  if (s == socketapi::kNone) return;
  impl->datagramMode.store(false);
  // The shutdown or the waker wakes a worker inside its wait; the descriptor
  // itself is released only once no worker can be using it.
  ::shutdown(s, socketapi::kShutBoth);
  if (socketapi::WakerHandle(impl->waker) != socketapi::kNone) socketapi::Wake(impl->waker);
  if (impl->worker.joinable()) {
    impl->retired.push_back(s);
  } else {
    socketapi::CloseHandle(s);
  }
}

bool SocketEndpoint::StartWorker() {
  if (impl->worker.joinable() || !IsOpen()) return false;
  // Without a waker the datagram worker waits in steps, as the stream worker does.
  if (impl->datagramMode.load()) socketapi::OpenWaker(impl->waker);
  impl->workerActive.store(true);
  try {
    impl->worker = std::thread([this] {
      Run();
      impl->workerActive.store(false);
    });
  } catch (const std::system_error&) {
    impl->workerActive.store(false);
    socketapi::CloseWaker(impl->waker);
    return false;
  }
  return true;
}

void SocketEndpoint::StopWorker() {
  stopping.store(true);
  if (IsOpen()) {
    Close();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Bounded without a time limit of its own: the worker sees the closed socket
  // at once through its waker or within one 100 ms wait, and hooks that hand
  // data over give up on `stopping`.
  if (impl->worker.joinable()) impl->worker.join();
  socketapi::CloseWaker(impl->waker);
  for (const socketapi::Handle s : impl->retired) socketapi::CloseHandle(s);
  impl->retired.clear();
  ClearPeers();
  stopping.store(false);
}

int SocketEndpoint::Read(std::uint8_t* buffer, int capacity, std::uint32_t timeoutMs) {
  if (buffer == nullptr || capacity < 1) return 0;
  const socketapi::Handle s = impl->socket.load();
  if (s == socketapi::kNone || !WaitFor(s, false, timeoutMs, socketapi::WakerHandle(impl->waker))) {
    return 0;
  }
  const auto size = static_cast<socketapi::Length>(capacity);
  long received = 0;
  if (!impl->datagramMode.load()) {
    received = ::recv(s, reinterpret_cast<char*>(buffer), size, 0);
  } else {
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    received = ::recvfrom(s, reinterpret_cast<char*>(buffer), size, 0,
                          reinterpret_cast<sockaddr*>(&from), &fromLength);
    const SocketAddress sender = FromSockaddr(from);
    impl->datagramSender = sender;
    std::lock_guard guard(impl->peerLock);
    impl->peers.remove_if([&](const SocketAddress& p) { return p.SamePeer(sender); });
    if (received > 0) impl->peers.push_back(sender);
  }
  return received > 0 ? static_cast<int>(received) : -1;
}

int SocketEndpoint::Write(const std::uint8_t* data, int length, std::uint32_t timeoutMs) {
  const socketapi::Handle s = impl->socket.load();
  if (s == socketapi::kNone || data == nullptr || length < 0) return 0;
  if (!WaitFor(s, true, timeoutMs)) return 0;
  const auto size = static_cast<socketapi::Length>(length);
  if (!impl->datagramMode.load()) {
    const long sent = ::send(s, reinterpret_cast<const char*>(data), size, socketapi::kSendFlags);
    // The count may be less than length; sending the rest is left to the caller.
    return sent < 0 ? -1 : static_cast<int>(sent);
  }
  std::lock_guard guard(impl->peerLock);
  // A peer is dropped at its first failed send, while the others still get the datagram.
  impl->peers.remove_if([&](const SocketAddress& peer) {
    const sockaddr_in target = ToSockaddr(peer);
    return ::sendto(s, reinterpret_cast<const char*>(data), size, socketapi::kSendFlags,
                    reinterpret_cast<const sockaddr*>(&target), sizeof target) < 0;
  });
  return length;
}

const SocketAddress& SocketEndpoint::DatagramSender() const {
  return impl->datagramSender;
}

void SocketEndpoint::AddPeer(const SocketAddress& address) {
  std::lock_guard guard(impl->peerLock);
  impl->peers.push_back(address);
}

void SocketEndpoint::LastPeer(SocketAddress& out) {
  std::lock_guard guard(impl->peerLock);
  // With no peers, `out` keeps what the caller put there.
  if (!impl->peers.empty()) out = impl->peers.back();
}

void SocketEndpoint::ClearPeers() {
  std::lock_guard guard(impl->peerLock);
  impl->peers.clear();
}

void SocketEndpoint::OnBytesReceived(const std::uint8_t*, int) {}

void SocketEndpoint::OnLinkEvent(int) {}

int SocketEndpoint::RoomToRead(std::uint32_t) {
  return link::kReceiveBufferSize;
}

void SocketEndpoint::Run() {
  std::uint8_t buffer[link::kReceiveBufferSize];
  const std::uint32_t wait =
      socketapi::WakerHandle(impl->waker) != socketapi::kNone ? kNoTimeLimit : link::kWorkerWaitMs;
  while (IsOpen()) {
    const int room = std::min(RoomToRead(link::kWorkerWaitMs), link::kReceiveBufferSize);
    if (room <= 0) continue;
    const int r = Read(buffer, room, wait);
    if (r == -1) {
      if (IsOpen()) OnLinkEvent(ReceiveFailed);
      if (!impl->datagramMode.load()) break;
    } else if (r > 0) {
      OnBytesReceived(buffer, r);
    }
    std::this_thread::yield();
  }
}

}  // namespace qx4
