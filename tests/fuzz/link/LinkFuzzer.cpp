// The receive path of the link engine under arbitrary bytes. The first input
// byte picks raw bytes or frames built from the input (with correct checksums,
// so they get past the parser), and the short-protocol mode. The same stream is
// fed one byte at a time and in chunks sized by the input: both must yield the
// same messages, and a run that never takes messages must keep their oldest 128.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FrameBytes.h"
#include "link/LinkEngine.h"
#include "platform/VirtualTimePlatform.h"

namespace {

using qx4::LinkEngine;
using qx4::LinkMessage;

#define FUZZ_CHECK(condition)       \
  do {                              \
    if (!(condition)) std::abort(); \
  } while (false)

bool IsAsciiChar(std::uint8_t b) {
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z');
}

std::uint8_t AsciiChar(std::uint8_t b) {
  const int i = b % 36;
  return static_cast<std::uint8_t>(i < 10 ? '0' + i : 'A' + i - 10);
}

// Reads the input as a sequence of building instructions.
class Source {
 public:
  Source(const std::uint8_t* bytes, std::size_t length) : data(bytes), size(length) {}
  bool Empty() const { return at >= size; }
  std::uint8_t Next() { return at < size ? data[at++] : 0; }

 private:
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
};

std::vector<std::uint8_t> BuildStream(Source& in) {
  std::vector<std::uint8_t> out;
  while (!in.Empty()) {
    const std::uint8_t op = in.Next();
    switch (op % 5) {
      case 0: {  // binary frame, up to one byte too long; top bit spoils the checksum
        const std::uint8_t letter = in.Next();
        const int n = in.Next() % 130;
        qx4::test::Bytes data;
        for (int i = 0; i < n; ++i) data.push_back(in.Next());
        qx4::test::AppendFrame(out, letter, data.data(), data.size());
        if ((op & 0x80) != 0) out.back() = static_cast<std::uint8_t>(~out.back());
        break;
      }
      case 1: {  // ASCII frame, up to one character too long
        const int n = in.Next() % 130;
        out.push_back('*');
        out.push_back(AsciiChar(in.Next()));
        for (int i = 0; i < n; ++i) out.push_back(AsciiChar(in.Next()));
        out.push_back(0x0D);
        break;
      }
      case 2:  // wide short-protocol value, any 16 bits
        out.insert(out.end(), {0x5A, in.Next(), in.Next()});
        break;
      default: {  // raw bytes
        const int n = in.Next() % 8;
        for (int i = 0; i < n; ++i) out.push_back(in.Next());
        break;
      }
    }
  }
  return out;
}

class Recorder : public qx4::LinkNotifyTarget {
 public:
  virtual ~Recorder() = default;
  void PostLinkNotification(int queued) override {
    FUZZ_CHECK(queued >= 1 && queued <= LinkEngine::kQueueSize);
    ++posts;
  }
  void PostLinkLost() override {}
  int posts = 0;
};

void CheckMessage(const LinkMessage& m) {
  FUZZ_CHECK(m.length >= 0 && m.length <= qx4::kMaxPayload);
  FUZZ_CHECK(m.kind == 0 || m.kind == 1);
  if (m.kind == 1) {
    FUZZ_CHECK(IsAsciiChar(m.letter));
    for (int i = 0; i < m.length; ++i)
      FUZZ_CHECK(IsAsciiChar(m.payload[static_cast<std::size_t>(i)]));
  }
}

bool SameMessage(const LinkMessage& a, const LinkMessage& b) {
  if (a.kind != b.kind || a.letter != b.letter || a.length != b.length) return false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(a.length); ++i) {
    if (a.payload[i] != b.payload[i]) return false;
  }
  return true;
}

void Drain(LinkEngine& engine, std::vector<LinkMessage>& out) {
  FUZZ_CHECK(engine.QueuedCount() <= LinkEngine::kQueueSize);
  LinkMessage m;
  while (engine.NextMessage(m)) {
    CheckMessage(m);
    out.push_back(m);
  }
  FUZZ_CHECK(engine.QueuedCount() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static qx4::VirtualTimePlatform clock;
  const std::uint8_t mode = data[0];
  const bool framed = (mode & 1) != 0;
  const int shortMode = (mode >> 1) % 3;  // off, narrow, wide
  Source in(data + 1, size - 1);
  const std::vector<std::uint8_t> stream =
      framed ? BuildStream(in) : std::vector<std::uint8_t>(data + 1, data + size);

  LinkEngine bytewise(clock), chunked(clock), untaken(clock);
  Recorder window;
  for (LinkEngine* e : {&bytewise, &chunked, &untaken}) {
    e->SetShortProtocol(shortMode != 0, shortMode == 2);
    e->AttachWindow(&window);
  }

  std::vector<LinkMessage> one, many, kept;
  for (const std::uint8_t b : stream) {
    bytewise.OnBytesReceived(&b, 1);
    Drain(bytewise, one);
  }
  // At most two messages per byte, so 64-byte chunks never fill the queue.
  for (std::size_t at = 0, k = 0; at < stream.size(); ++k) {
    const std::size_t n = std::min<std::size_t>(data[k % size] % 64 + 1, stream.size() - at);
    chunked.OnBytesReceived(stream.data() + at, static_cast<int>(n));
    at += n;
    Drain(chunked, many);
  }
  for (std::size_t at = 0; at < stream.size(); at += 260) {
    const std::size_t n = std::min<std::size_t>(260, stream.size() - at);
    untaken.OnBytesReceived(stream.data() + at, static_cast<int>(n));
    FUZZ_CHECK(untaken.QueuedCount() <= LinkEngine::kQueueSize);
  }
  Drain(untaken, kept);

  FUZZ_CHECK(one.size() == many.size());
  for (std::size_t i = 0; i < one.size(); ++i) FUZZ_CHECK(SameMessage(one[i], many[i]));
  FUZZ_CHECK(kept.size() == std::min<std::size_t>(one.size(), LinkEngine::kQueueSize));
  for (std::size_t i = 0; i < kept.size(); ++i) FUZZ_CHECK(SameMessage(kept[i], one[i]));
  if (shortMode == 1) FUZZ_CHECK(one.size() >= stream.size());
  return 0;
}
