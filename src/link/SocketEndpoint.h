// One IPv4 socket and, once started, one worker thread that reads from it and
// hands the bytes to a virtual hook. Stream (TCP client) or broadcast datagram.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "link/SocketAddress.h"

namespace qx4 {

inline constexpr std::uint32_t kNoTimeLimit = 0xFFFFFFFFu;

class SocketEndpoint {
 public:
  // The only code OnLinkEvent gets: a read failed or the peer closed the stream.
  static constexpr int ReceiveFailed = 2;

  SocketEndpoint();
  virtual ~SocketEndpoint();
  SocketEndpoint(const SocketEndpoint&) = delete;
  SocketEndpoint& operator=(const SocketEndpoint&) = delete;

  bool IsOpen() const;
  // Where the socket is bound; all zero when closed.
  SocketAddress LocalAddress() const;
  // The peer a stream socket is connected to; all zero when closed or unconnected.
  SocketAddress PeerAddress() const;
  bool OpenClient(const char* host, const char* service);
  // The same, giving up (false) within about 100 ms once `cancelled` turns true.
  bool OpenClient(const char* host, const char* service, const std::atomic<bool>& cancelled);
  // A datagram socket with broadcast permission on `service`, bound to this
  // machine's first address as the caller looked it up (host order), or to the
  // wildcard where that is loopback or kLookupFailed.
  bool OpenBroadcast(const char* service, std::uint32_t firstAddress);
  void Close();
  bool StartWorker();
  // Closes the socket and joins the worker, which sees it within one wait; never kills a thread.
  void StopWorker();
  // False once a stream's worker ended on a failed read: Reopen tells by it
  // whether the adapter kept the new connection.
  bool IsWorkerRunning() const;

  // Bytes read; 0: closed, no buffer or nothing within timeoutMs; -1: failed or peer closed.
  int Read(std::uint8_t* buffer, int capacity, std::uint32_t timeoutMs);
  // Bytes sent (datagram: length, peers that refuse are dropped); 0: closed, bad or not ready;
  // -1: the send failed, as after the peer closed the stream.
  int Write(const std::uint8_t* data, int length, std::uint32_t timeoutMs);

  void AddPeer(const SocketAddress& address);
  void LastPeer(SocketAddress& out);  // read by tests only
  void ClearPeers();

 protected:
  // Worker thread; `data` is valid only during the call.
  virtual void OnBytesReceived(const std::uint8_t* data, int length);
  virtual void OnLinkEvent(int code);
  virtual void Run();
  // Worker thread, before each read: how many bytes it may read now, 0 for
  // none yet; may wait up to timeoutMs for that to change. All, by default.
  virtual int RoomToRead(std::uint32_t timeoutMs);

  // The sender of the datagram being handled, read with it on the worker:
  // the peer list may have changed since. Worker thread, inside OnBytesReceived.
  const SocketAddress& DatagramSender() const;

  // True while StopWorker is waiting for the worker; a hook that hands data
  // to the user-interface thread gives up when it turns true.
  const std::atomic<bool>& Stopping() const { return stopping; }

 private:
  // ... implementation fields are the link's own.
  struct Impl;
  std::unique_ptr<Impl> impl;
  std::atomic<bool> stopping{false};
};

}  // namespace qx4
