// Parsing speed of the link engine over a realistic mixed stream.
// Run: cmake --build <build> --target bench_link && <build>/tests/bench/link/bench_link
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "link/LinkEngine.h"
#include "platform/VirtualTimePlatform.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void AddFrame(Bytes& out, std::uint8_t letter, const Bytes& data) {
  const auto len = static_cast<std::uint8_t>(data.size() + 1);
  std::uint8_t sum = static_cast<std::uint8_t>(len + letter);
  out.insert(out.end(), {0x02, len, letter});
  for (const std::uint8_t b : data) {
    out.push_back(b);
    sum = static_cast<std::uint8_t>(sum + b);
  }
  out.insert(out.end(), {0x03, static_cast<std::uint8_t>(~sum)});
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

class Discard : public qx4::LinkNotifyTarget {
 public:
  virtual ~Discard() = default;
  void PostLinkNotification(int) override {}
  void PostLinkLost() override {}
};

void BM_ParseMixedStream(benchmark::State& state) {
  static const Bytes stream = MixedStream(1 << 20);
  qx4::VirtualTimePlatform clock;
  qx4::LinkEngine engine(clock);
  Discard window;
  engine.AttachWindow(&window);
  qx4::LinkMessage message;
  std::int64_t messages = 0;
  for (auto _ : state) {
    // Chunks of the worker's receive buffer; taking as we go keeps the ring from filling.
    for (std::size_t at = 0; at < stream.size(); at += 260) {
      const std::size_t n = std::min<std::size_t>(260, stream.size() - at);
      engine.OnBytesReceived(stream.data() + at, static_cast<int>(n));
      while (engine.NextMessage(message)) ++messages;
    }
    benchmark::DoNotOptimize(message);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(stream.size()));
  state.SetItemsProcessed(messages);
}
BENCHMARK(BM_ParseMixedStream)->Unit(benchmark::kMillisecond);

}  // namespace
