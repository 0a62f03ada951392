#include "link/LinkEngine.h"

#include <algorithm>
#include <chrono>

#include "link/LinkProtocol.h"

namespace qx4 {

namespace {

using namespace link;

// The worker waits for this many free slots before it reads again, so that a
// reader taking one message at a time does not get one byte read at a time.
constexpr int kSlotsToResume = 32;

// Bytes that cannot complete more messages than `slots`. Outside the short
// protocol a message takes three bytes at least ('*', letter, CR), though the
// first may end with the chunk's first byte; with it, one byte can end a frame
// and be a value too.
int BytesForSlots(int slots, bool shortProtocol) {
  if (slots <= 0) return 0;
  return shortProtocol ? slots / 2 : 3 * slots - 2;
}

bool IsAsciiChar(std::uint8_t b) {
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z');
}

}  // namespace

LinkEngine::LinkEngine(const Platform& platformClock) : clock(platformClock) {
  FullReset();
}

LinkEngine::~LinkEngine() {
  StopLink();
}

int LinkEngine::BuildFrame(std::uint8_t letter, const std::uint8_t* data, int dataLength) {
  if (dataLength < 0 || dataLength + kFrameOverhead > kMaxFrame) return -1;
  if (dataLength > 0 && data == nullptr) return -1;
  const auto len = static_cast<std::uint8_t>(dataLength + 1);
  std::uint8_t sum = static_cast<std::uint8_t>(len + letter);
  pendingFrame[0] = kStx;
  pendingFrame[1] = len;
  pendingFrame[2] = letter;
  for (int i = 0; i < dataLength; ++i) {
    pendingFrame[3 + i] = data[i];
    sum = static_cast<std::uint8_t>(sum + data[i]);
  }
  pendingFrame[3 + dataLength] = kEtx;
  pendingFrame[4 + dataLength] = static_cast<std::uint8_t>(~sum);
  pendingLength = dataLength + kFrameOverhead;
  return pendingLength;
}

int LinkEngine::SendFrame() {
  return Write(pendingFrame, pendingLength, kNoTimeLimit);
}

int LinkEngine::SendWakeUp() {
  const std::uint8_t syn = kSyn;
  return Write(&syn, 1, kNoTimeLimit);
}

bool LinkEngine::NextMessage(LinkMessage& out) {
  int left = 0;
  {
    std::lock_guard guard(lock);
    if (queueCount == 0) return false;
    left = --queueCount;
    out = queue[queueOut];
    queueOut = (queueOut + 1) % kQueueSize;
    if (workerWaitsForRoom) roomFreed.notify_one();
  }
  Notify(left);
  return true;
}

void LinkEngine::AttachWindow(LinkNotifyTarget* window) {
  {
    std::lock_guard guard(lock);
    std::lock_guard notifyGuard(notifyLock);
    notifyWindow = window;
  }
  // The worker starts before the window is attached; a message it queued in
  // that gap got no notification, and later ones never post while it waits.
  Notify(QueuedCount());
  bool lost = false;
  {
    std::lock_guard guard(lock);
    lost = streamLost;
  }
  if (lost) NotifyLost();
}

void LinkEngine::DetachWindow() {
  std::lock_guard guard(lock);
  std::lock_guard notifyGuard(notifyLock);
  notifyWindow = nullptr;
}

void LinkEngine::ResetReceiver() {
  std::lock_guard guard(lock);
  parseState = ParseState::Idle;
  remaining = 0;
  checksum = 0;
  current = LinkMessage{};
  // A wide value cut by the reset must not join the bytes that come after it.
  wideState = 0;
  wideValue = 0;
  std::fill(std::begin(queue), std::end(queue), LinkMessage{});
  queueCount = 0;
  queueIn = 0;
  queueOut = 0;
  if (workerWaitsForRoom) roomFreed.notify_one();
}

void LinkEngine::SetShortProtocol(bool enabled, bool wide) {
  std::lock_guard guard(lock);
  shortProtocol = enabled;
  wideValues = wide;
  wideState = 0;
  wideValue = 0;
}

int LinkEngine::ShortProtocolMode() {
  std::lock_guard guard(lock);
  if (!shortProtocol) return 0;
  return wideValues ? 3 : 1;
}

std::uint32_t LinkEngine::MillisecondsSinceReceive() {
  Platform::Clock::time_point last;
  {
    std::lock_guard guard(lock);
    last = lastReceiveTime;
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(clock.Now() - last);
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(elapsed.count()));
}

bool LinkEngine::StopLink() {
  StopWorker();
  FullReset();
  return true;
}

int LinkEngine::QueuedCount() {
  std::lock_guard guard(lock);
  return queueCount;
}

LinkDropCounts LinkEngine::DropCounts() {
  std::lock_guard guard(lock);
  return drops;
}

void LinkEngine::OnBytesReceived(const std::uint8_t* data, int length) {
  int queued = 0;
  {
    // One hold for the whole chunk, so a reset never meets a half-parsed byte.
    std::lock_guard guard(lock);
    lastReceiveTime = clock.Now();
    const int before = queueCount;
    ParseChunk(data, length);
    // Messages already waiting had their notification.
    if (before == 0) queued = queueCount;
  }
  Notify(queued);
}

int LinkEngine::RoomToRead(std::uint32_t timeoutMs) {
  std::unique_lock guard(lock);
  // Within one wait, as a read would be: StopWorker's bound holds.
  if (kQueueSize - queueCount < kSlotsToResume) {
    workerWaitsForRoom = true;
    roomFreed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                       [this] { return kQueueSize - queueCount >= kSlotsToResume; });
    workerWaitsForRoom = false;
  }
  return BytesForSlots(kQueueSize - queueCount, shortProtocol);
}

// A broken stream ends the worker; the window learns of it at once.
void LinkEngine::OnLinkEvent(int) {
  {
    std::lock_guard guard(lock);
    streamLost = true;
  }
  NotifyLost();
}

void LinkEngine::ParseChunk(const std::uint8_t* data, int length) {
  for (int i = 0; i < length; ++i) {
    const std::uint8_t b = data[i];
    switch (parseState) {
      case ParseState::Idle:
        if (b == kStx) {
          remaining = 0;
          checksum = 0;
          current.length = 0;
          current.letter = 0;
          current.kind = 0;
          parseState = ParseState::Length;
        } else if (b == kAsciiStart) {
          current.length = 0;
          current.letter = 0;
          current.kind = 1;
          parseState = ParseState::AsciiLetter;
        }
        break;
      case ParseState::Length:
        checksum = b;
        remaining = b;
        parseState = b != 0 ? ParseState::Letter : ParseState::Idle;
        break;
      case ParseState::Letter:
        checksum = static_cast<std::uint8_t>(checksum + b);
        --remaining;
        current.letter = b;
        parseState = remaining != 0 ? ParseState::Data : ParseState::Etx;
        break;
      case ParseState::Data: {
        if (current.length == kMaxPayload) {
          ++drops.overlong;
          parseState = ParseState::Idle;
          break;
        }
        // Data bytes deliver nothing, so without the short protocol (which must
        // see every byte) the run of them up to the frame's end is taken at once.
        const int run =
            shortProtocol
                ? 1
                : std::min({length - i, static_cast<int>(remaining), kMaxPayload - current.length});
        unsigned sum = checksum;
        for (int k = 0; k < run; ++k) {
          current.payload[static_cast<std::size_t>(current.length + k)] = data[i + k];
          sum += data[i + k];
        }
        checksum = static_cast<std::uint8_t>(sum);
        current.length += run;
        remaining -= run;
        i += run - 1;
        if (remaining == 0) parseState = ParseState::Etx;
        break;
      }
      case ParseState::Etx:
        if (b == kEtx) {
          checksum = static_cast<std::uint8_t>(~checksum);
          parseState = ParseState::Checksum;
        } else {
          parseState = ParseState::Idle;
        }
        break;
      case ParseState::Checksum:
        if (b == checksum) {
          Deliver(current);
        } else {
          ++drops.badChecksum;
        }
        parseState = ParseState::Idle;
        break;
      case ParseState::AsciiLetter:
        if (IsAsciiChar(b)) {
          current.letter = b;
          parseState = ParseState::AsciiData;
        } else {
          parseState = ParseState::Idle;
        }
        break;
      case ParseState::AsciiData:
        if (b == kAsciiEnd) {
          Deliver(current);
          parseState = ParseState::Idle;
        } else if (IsAsciiChar(b) && current.length < kMaxPayload) {
          current.payload[static_cast<std::size_t>(current.length++)] = b;
        } else {
          if (IsAsciiChar(b)) ++drops.overlong;
          parseState = ParseState::Idle;
        }
        break;
    }
    if (shortProtocol) ParseShortByte(b);
  }
}

void LinkEngine::ParseShortByte(std::uint8_t b) {
  LinkMessage message;
  message.letter = kShortLetter;
  if (!wideValues) {
    message.length = 3;
    message.payload[0] = kShortHead;
    message.payload[1] = b;
    message.payload[2] = kShortTail;
    Deliver(message);
    return;
  }
  switch (wideState) {
    case 0:
      if (b == kWideMark) wideState = 1;
      break;
    case 1:
      wideValue = b;
      wideState = 2;
      break;
    case 2:
      wideValue = static_cast<std::uint16_t>(wideValue | (b << 8));
      if (wideValue > kMaxWideValue) {
        wideState = 3;
        break;
      }
      message.length = 4;
      message.payload[0] = kShortHead;
      message.payload[1] = static_cast<std::uint8_t>(wideValue & 0xFFu);
      message.payload[2] = static_cast<std::uint8_t>(wideValue >> 8);
      message.payload[3] = kShortTail;
      Deliver(message);
      wideState = 0;
      break;
    default:
      wideState = 0;
      break;
  }
}

void LinkEngine::Deliver(const LinkMessage& message) {
  std::lock_guard guard(lock);
  if (queueCount == kQueueSize) {
    ++drops.queueFull;
    return;
  }
  // Only the first `length` payload bytes carry meaning; the rest need not be copied.
  LinkMessage& slot = queue[queueIn];
  slot.length = message.length;
  slot.kind = message.kind;
  slot.letter = message.letter;
  std::copy_n(message.payload.begin(), message.length, slot.payload.begin());
  queueIn = (queueIn + 1) % kQueueSize;
  ++queueCount;
}

void LinkEngine::Notify(int queued) {
  if (queued == 0) return;
  std::lock_guard guard(notifyLock);
  if (notifyWindow != nullptr) notifyWindow->PostLinkNotification(queued);
}

void LinkEngine::NotifyLost() {
  std::lock_guard guard(notifyLock);
  if (notifyWindow != nullptr) notifyWindow->PostLinkLost();
}

void LinkEngine::FullReset() {
  std::lock_guard guard(lock);
  std::fill(std::begin(pendingFrame), std::end(pendingFrame), std::uint8_t{0});
  pendingLength = 0;
  streamLost = false;
  parseState = ParseState::Idle;
  remaining = 0;
  checksum = 0;
  current = LinkMessage{};
  shortProtocol = false;
  wideValues = false;
  wideState = 0;
  wideValue = 0;
  std::fill(std::begin(queue), std::end(queue), LinkMessage{});
  queueCount = 0;
  queueIn = 0;
  queueOut = 0;
  lastReceiveTime = clock.Now();
}

}  // namespace qx4
