// The device object's connection to the adapter: a TCP client endpoint that
// frames the byte stream into curtain messages (binary, ASCII and short
// protocol), queues them in a fixed ring and notifies its window.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "link/LinkDropCounts.h"
#include "link/LinkMessage.h"
#include "link/SocketEndpoint.h"
#include "platform/Platform.h"

namespace qx4 {

// The window that receives the link notification: on the worker thread after
// a received chunk queued messages, and on the user-interface thread when a
// taken message leaves others queued; never under the engine's lock. It must
// only post (never wait), with `queued` the number of messages waiting.
class LinkNotifyTarget {
 public:
  virtual ~LinkNotifyTarget() = default;
  virtual void PostLinkNotification(int queued) = 0;
  // The adapter closed or broke the stream; the worker has ended.
  virtual void PostLinkLost() = 0;
};

class LinkEngine : public SocketEndpoint {
 public:
  static constexpr int kQueueSize = 128;
  static constexpr int kMaxFrame = 128;

  explicit LinkEngine(const Platform& clock);
  ~LinkEngine() override;

  // The frame's length, now in PendingFrame; -1 when data is missing or too long for kMaxFrame.
  int BuildFrame(std::uint8_t letter, const std::uint8_t* data, int dataLength);
  int SendFrame();
  int SendWakeUp();
  bool NextMessage(LinkMessage& out);
  void AttachWindow(LinkNotifyTarget* window);
  void DetachWindow();
  void ResetReceiver();
  void SetShortProtocol(bool enabled, bool wide);
  int ShortProtocolMode();
  std::uint32_t MillisecondsSinceReceive();
  bool StopLink();

  // The frame BuildFrame prepared; read by tests only.
  const std::uint8_t* PendingFrame() const { return pendingFrame; }
  int PendingFrameLength() const { return pendingLength; }
  int QueuedCount();  // messages waiting to be taken
  LinkDropCounts DropCounts();

  // The worker's hook; public only so that tests and fuzzers feed bytes without a socket.
  void OnBytesReceived(const std::uint8_t* data, int length) override;

 protected:
  void OnLinkEvent(int code) override;
  // A reader that falls behind leaves the stream waiting in the socket rather
  // than lose it at a full ring: no more bytes than the free slots can take.
  int RoomToRead(std::uint32_t timeoutMs) override;

 private:
  // Parser states, one per byte.
  enum class ParseState { Idle, Length, Letter, Data, Etx, Checksum, AsciiLetter, AsciiData };

  // The frame parser, one state per byte, and the short-protocol parser after it.
  void ParseChunk(const std::uint8_t* data, int length);
  void ParseShortByte(std::uint8_t b);
  void Deliver(const LinkMessage& message);
  void Notify(int queued);
  void NotifyLost();
  void FullReset();

  const Platform& clock;
  LinkNotifyTarget* notifyWindow = nullptr;
  int pendingLength = 0;
  std::uint8_t pendingFrame[kMaxFrame] = {};
  ParseState parseState = ParseState::Idle;
  std::int32_t remaining = 0;
  std::uint8_t checksum = 0;
  LinkMessage current;
  bool shortProtocol = false;
  bool wideValues = false;
  int wideState = 0;
  std::uint16_t wideValue = 0;
  LinkMessage queue[kQueueSize];
  std::int32_t queueCount = 0;
  std::int32_t queueIn = 0;
  std::int32_t queueOut = 0;
  LinkDropCounts drops;
  Platform::Clock::time_point lastReceiveTime;
  bool streamLost = false;  // the worker reported the stream closed or broken
  std::recursive_mutex lock;
  // Signalled under `lock` when a slot is freed while the worker waits for one.
  std::condition_variable_any roomFreed;
  bool workerWaitsForRoom = false;
  // Guards notifyWindow for the notification itself, so that posting never
  // holds `lock`, which the user-interface thread takes for every message.
  std::mutex notifyLock;
};

}  // namespace qx4
