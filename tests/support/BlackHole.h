// A port on 127.0.0.1 whose connects never complete: its listener's backlog is
// full and nobody accepts, so new connection requests are dropped unanswered,
// as by an adapter that has vanished from the network.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/SocketSystem.h"

namespace qx4::test {

class BlackHole {
 public:
  BlackHole();
  ~BlackHole();
  BlackHole(const BlackHole&) = delete;
  BlackHole& operator=(const BlackHole&) = delete;

  std::uint16_t Port() const { return port; }
  std::string PortText() const { return std::to_string(port); }

 private:
  qx4sim::Socket listener = qx4sim::kNoSocket;
  std::vector<qx4sim::Socket> fillers;
  std::uint16_t port = 0;
};

}  // namespace qx4::test
