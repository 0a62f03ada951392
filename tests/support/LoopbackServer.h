// A one-client TCP server on 127.0.0.1 for the tests: the adapter's side of
// the stream, reduced to accepting, sending, receiving and hanging up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/SocketSystem.h"

namespace qx4::test {

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string PortText() const { return std::to_string(port); }
  // Waits at most `waitMs` for a client (replacing an earlier one); 0 takes
  // only one that is already waiting. The default only stops a hang.
  bool Accept(int waitMs = 60000);
  bool Send(const std::vector<std::uint8_t>& bytes);
  // Receives exactly `count` bytes, or fewer when the wait of `timeoutMs` runs out.
  std::vector<std::uint8_t> Receive(std::size_t count, int timeoutMs);
  // Whatever arrived and was not yet received, without waiting.
  std::vector<std::uint8_t> Drain();
  void HangUp();

  // A port on 127.0.0.1 where nobody listens, and none will while the tests run.
  static std::uint16_t ClosedPort();
  static std::string ClosedPortText() { return std::to_string(ClosedPort()); }

 private:
  qx4sim::Socket listener = qx4sim::kNoSocket;
  qx4sim::Socket client = qx4sim::kNoSocket;
  std::uint16_t port = 0;
};

}  // namespace qx4::test
