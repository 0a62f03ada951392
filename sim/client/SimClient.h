// A small TCP client of the simulator: sends commands and collects the frames and bytes that
// come back. Single-threaded: receiving happens inside the Wait calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/FrameReader.h"
#include "sim/SocketSystem.h"

namespace qx4sim {

class SimClient {
 public:
  SimClient() = default;
  ~SimClient();
  SimClient(const SimClient&) = delete;
  SimClient& operator=(const SimClient&) = delete;

  bool Connect(const std::string& address, std::uint16_t port);
  void Close();
  bool Send(const Bytes& bytes);
  bool SendFrame(std::uint8_t letter, const Bytes& data = {});

  // Receives until done() holds, the peer closes or timeoutMs pass; returns done().
  bool WaitUntil(const std::function<bool()>& done, int timeoutMs);
  // Waits for the next not yet taken frame with this letter and takes it (frames before
  // it are taken too).
  bool WaitForFrame(std::uint8_t letter, Frame& out, int timeoutMs);
  // Receives for this long, whatever comes.
  void ReceiveFor(int ms);

  const std::vector<Frame>& Frames() const { return frames_; }
  const Bytes& Received() const { return received_; }  // every byte, framed or not
  const Bytes& RawBytes() const { return raw_; }       // bytes outside any frame
  int DroppedFrames() const { return dropped_; }
  bool PeerClosed() const { return peerClosed_; }

 private:
  bool ReceiveOnce(int timeoutMs);

  SocketSystem sockets_;
  Socket fd_ = kNoSocket;
  FrameReader reader_{true};
  std::vector<Frame> frames_;
  std::size_t taken_ = 0;
  Bytes received_;
  Bytes raw_;
  int dropped_ = 0;
  bool peerClosed_ = false;
};

}  // namespace qx4sim
