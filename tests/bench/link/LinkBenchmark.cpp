// Parsing speed of the link engine over a realistic mixed stream, beside a
// plain byte-at-a-time framer written here as the reference: the same input,
// the same messages out, no lock, no fast path.
// Run: cmake --build <build> --target bench_link && <build>/tests/bench/link/bench_link
// (scripts/perf runs it with the rest of the performance suite).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "FrameBytes.h"
#include "link/LinkEngine.h"
#include "platform/VirtualTimePlatform.h"

namespace {

using qx4::test::Bytes;

void AddFrame(Bytes& out, std::uint8_t letter, const Bytes& data) {
  qx4::test::AppendFrame(out, letter, data.data(), data.size());
}

// Beam arrays of both families (33 and 48 beam bytes plus the state byte),
// measures, ASCII frames and a little line noise, in a fixed pseudo-random mix.
Bytes MixedStream(std::size_t targetBytes) {
  std::mt19937 random(4711);
  const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFFu); };
  Bytes out;
  while (out.size() < targetBytes) {
    const auto pick = random() % 10;
    if (pick < 4) {
      Bytes beams(pick < 2 ? 33 : 48);
      std::generate(beams.begin(), beams.end(), byte);
      beams.push_back(0x80);
      AddFrame(out, 'A', beams);
    } else if (pick < 8) {
      AddFrame(out, 'B', {0x41, byte(), byte(), 0x81});
    } else if (pick == 8) {
      const char text[] = "*K0123456789ABCDEFGH\r";
      out.insert(out.end(), text, text + sizeof text - 1);
    } else {
      for (int i = 0; i < 3; ++i) out.push_back(byte());
    }
  }
  return out;
}

// The reference: one switch per byte into a ring of messages, as a textbook
// framer would do it.
class ReferenceFramer {
 public:
  void Push(std::uint8_t b) {
    switch (state) {
      case 0:  // idle
        if (b == 0x02) {
          m.length = 0;
          m.kind = 0;
          state = 1;
        } else if (b == 0x2A) {
          m.length = 0;
          m.kind = 1;
          state = 6;
        }
        break;
      case 1:  // length
        sum = b;
        left = b;
        state = b != 0 ? 2 : 0;
        break;
      case 2:  // letter
        sum = static_cast<std::uint8_t>(sum + b);
        m.letter = b;
        state = --left != 0 ? 3 : 4;
        break;
      case 3:  // data
        if (m.length == qx4::kMaxPayload) {
          state = 0;
          break;
        }
        sum = static_cast<std::uint8_t>(sum + b);
        m.payload[static_cast<std::size_t>(m.length++)] = b;
        if (--left == 0) state = 4;
        break;
      case 4:  // ETX
        state = b == 0x03 ? 5 : 0;
        break;
      case 5:  // checksum
        if (b == static_cast<std::uint8_t>(~sum)) Queue();
        state = 0;
        break;
      case 6:  // ASCII letter
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z')) {
          m.letter = b;
          state = 7;
        } else {
          state = 0;
        }
        break;
      default:  // ASCII data
        if (b == 0x0D) {
          Queue();
          state = 0;
        } else if (((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z')) &&
                   m.length < qx4::kMaxPayload) {
          m.payload[static_cast<std::size_t>(m.length++)] = b;
        } else {
          state = 0;
        }
        break;
    }
  }
  bool Next(qx4::LinkMessage& out) {
    if (count == 0) return false;
    out = ring[taken];
    taken = (taken + 1) % kRing;
    --count;
    return true;
  }

 private:
  static constexpr int kRing = 128;
  void Queue() {
    if (count == kRing) return;
    ring[put] = m;
    put = (put + 1) % kRing;
    ++count;
  }
  int state = 0;
  int left = 0;
  std::uint8_t sum = 0;
  qx4::LinkMessage m;
  qx4::LinkMessage ring[kRing];
  int put = 0;
  int taken = 0;
  int count = 0;
};

// Feeds the stream in chunks of the worker's receive buffer to `feed` and takes
// the messages `next` gives after each chunk, so that the ring never fills.
template <typename Feed, typename Next>
void RunOverStream(benchmark::State& state, Feed feed, Next next) {
  static const Bytes stream = MixedStream(1 << 20);
  qx4::LinkMessage message;
  std::int64_t messages = 0;
  for (auto _ : state) {
    for (std::size_t at = 0; at < stream.size(); at += 260) {
      feed(stream.data() + at, std::min<std::size_t>(260, stream.size() - at));
      while (next(message)) ++messages;
    }
    benchmark::DoNotOptimize(message);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(stream.size()));
  state.SetItemsProcessed(messages);
  // Equal for both framers: they found the same messages.
  state.counters["messages_per_pass"] =
      static_cast<double>(messages) / static_cast<double>(state.iterations());
}

void BM_ReferenceFramer(benchmark::State& state) {
  ReferenceFramer framer;
  RunOverStream(
      state,
      [&](const std::uint8_t* data, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) framer.Push(data[i]);
      },
      [&](qx4::LinkMessage& m) { return framer.Next(m); });
}
BENCHMARK(BM_ReferenceFramer)->Unit(benchmark::kMillisecond);

class Discard : public qx4::LinkNotifyTarget {
 public:
  virtual ~Discard() = default;
  void PostLinkNotification(int) override {}
  void PostLinkLost() override {}
};

void BM_ParseMixedStream(benchmark::State& state) {
  qx4::VirtualTimePlatform clock;
  qx4::LinkEngine engine(clock);
  Discard window;
  engine.AttachWindow(&window);
  RunOverStream(
      state,
      [&](const std::uint8_t* data, std::size_t n) {
        engine.OnBytesReceived(data, static_cast<int>(n));
      },
      [&](qx4::LinkMessage& m) { return engine.NextMessage(m); });
}
BENCHMARK(BM_ParseMixedStream)->Unit(benchmark::kMillisecond);

}  // namespace
