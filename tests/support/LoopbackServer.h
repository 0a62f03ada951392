// A one-client TCP server on 127.0.0.1 for the tests: the adapter's side of
// the stream, reduced to accepting, sending, receiving and hanging up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx4::test {

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string PortText() const { return std::to_string(port); }
  // Waits for the client the test has just connected (replacing an earlier one).
  bool Accept();
  // Takes a client that is waiting to be accepted, without waiting; false when none is.
  bool AcceptPending();
  bool Send(const std::vector<std::uint8_t>& bytes);
  // Receives exactly `count` bytes, or fewer when the wait of `timeoutMs` runs out.
  std::vector<std::uint8_t> Receive(std::size_t count, int timeoutMs);
  // Whatever arrived and was not yet received, without waiting.
  std::vector<std::uint8_t> Drain();
  void HangUp();

  // A port on 127.0.0.1 where nobody listens.
  static std::string ClosedPortText();

 private:
  int listener = -1;
  int client = -1;
  std::uint16_t port = 0;
};

}  // namespace qx4::test
