// The adapter's end of a loopback TCP connection: listens on 127.0.0.1, accepts
// the device object's link and hands back what it wrote, without blocking.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx4::test {

class LoopbackPeer {
 public:
  LoopbackPeer();
  ~LoopbackPeer();
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  std::string Port() const { return std::to_string(port); }
  // Takes the next pending connection; false when none came.
  bool Accept();
  // Whatever arrived since the last call.
  std::vector<std::uint8_t> Drain();

 private:
  int listener = -1;
  int connection = -1;
  int port = 0;
};

}  // namespace qx4::test
