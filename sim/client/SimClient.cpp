/*
 * Holds one TCP connection and sorts what arrives: each byte goes into the full log and through
 * the frame reader, which yields frames, raw bytes or a count of dropped frames. All receiving is
 * in ReceiveOnce, driven by WaitUntil, on which WaitForFrame and ReceiveFor are built. What was
 * collected outlives a reconnect.
 */
#include "sim/client/SimClient.h"

#include <chrono>

#include "sim/SocketUtil.h"

namespace qx4sim {

SimClient::~SimClient() {
  Close();
}

bool SimClient::Connect(const std::string& address, std::uint16_t port) {
  Close();
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  if (inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1) return false;
  fd_ = OpenSocket(SOCK_STREAM);
  if (fd_ == kNoSocket) return false;
  if (connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    CloseFd(fd_);
    return false;
  }
  peerClosed_ = false;
  reader_.Reset();
  return true;
}

void SimClient::Close() {
  CloseFd(fd_);
}

bool SimClient::Send(const Bytes& bytes) {
  // Without a stop socket this waits for room until the connection fails.
  return fd_ != kNoSocket && SendAll(fd_, bytes.data(), bytes.size(), kNoSocket);
}

bool SimClient::SendFrame(std::uint8_t letter, const Bytes& data) {
  return Send(EncodeFrame(letter, data));
}

bool SimClient::ReceiveOnce(int timeoutMs) {
  if (fd_ == kNoSocket || peerClosed_) return false;
  pollfd fds{fd_, POLLIN, 0};
  if (PollSockets(&fds, 1, std::chrono::milliseconds(timeoutMs)) <= 0) return false;
  std::uint8_t buffer[4096];
  const long n = ReceiveSome(fd_, buffer, sizeof buffer);
  // Zero is the peer's orderly close; an error counts as the same. A timeout above leaves the
  // connection usable.
  if (n <= 0) {
    peerClosed_ = true;
    return false;
  }
  for (long i = 0; i < n; ++i) {
    const std::uint8_t b = buffer[i];
    received_.push_back(b);
    switch (reader_.Push(b)) {
      case FrameReader::Result::Frame:
        frames_.push_back(reader_.LastFrame());
        break;
      case FrameReader::Result::Raw:
        raw_.push_back(b);
        break;
      case FrameReader::Result::Dropped:
        ++dropped_;
        break;
      case FrameReader::Result::None:
        break;
    }
  }
  return true;
}

bool SimClient::WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    // Each receive gets only what is left of the whole limit: 300 ms into a 1000 ms wait, at most
    // 700.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0 || peerClosed_ || fd_ == kNoSocket) return done();
    ReceiveOnce(static_cast<int>(left));
  }
  return true;
}

bool SimClient::WaitForFrame(std::uint8_t letter, Frame& out, int timeoutMs) {
  // Passes over other letters for good but leaves the match untaken. With frames A, B, C, waiting
  // for B leaves taken_ at 2.
  const auto find = [&] {
    for (; taken_ < frames_.size(); ++taken_) {
      if (frames_[taken_].letter == letter) return true;
    }
    return false;
  };
  if (!WaitUntil(find, timeoutMs)) return false;
  out = frames_[taken_++];
  return true;
}

void SimClient::ReceiveFor(int ms) {
  WaitUntil([] { return false; }, ms);
}

}  // namespace qx4sim
