// Live beam-array handling without drawing: decoding, the checks and change
// detection, as OnDeviceMessage runs them for every data message.
// Run: cmake --build <build> --target bench_device && <build>/tests/bench/device/bench_device
// Target: at least 1,000,000 messages per second.
#include <benchmark/benchmark.h>

#include <array>

#include "Frames.h"
#include "device/CVirtualQX4.h"
#include "platform/VirtualTimePlatform.h"

namespace {

// An on-line 21-beam curtain of 16 segments (336 beams, 48 data bytes).
struct OnLineCurtain {
  OnLineCurtain() {
    core.HandleMessage(qx4::test::Message('c', {0x50, 0x01, 0x80, 1, 3, 1, 0, 0, 0, 100}));
  }
  qx4::LinkMessage Beams(std::uint8_t fill, bool ascii) const {
    qx4::LinkMessage m;
    m.letter = 'A';
    const int bytes = core.State().BeamBytes() + 1;
    if (ascii) {
      m.kind = 1;
      m.length = 2 * bytes;
      for (int i = 0; i < bytes; ++i) {
        const char* hex = "0123456789ABCDEF";
        m.payload[std::size_t(2 * i)] = static_cast<std::uint8_t>(hex[fill >> 4]);
        m.payload[std::size_t(2 * i + 1)] = static_cast<std::uint8_t>(hex[fill & 15]);
      }
    } else {
      m.length = bytes;
      for (int i = 0; i < bytes; ++i) m.payload[std::size_t(i)] = fill;
    }
    return m;
  }
  qx4::VirtualTimePlatform platform;
  qx4::CVirtualQX4 core{platform};
};

// args: ascii (0/1), changing (0: the same message again, 1: alternating beams)
void BM_BeamArray(benchmark::State& st) {
  OnLineCurtain curtain;
  const bool ascii = st.range(0) != 0;
  const qx4::LinkMessage a = curtain.Beams(0x81, ascii);
  const qx4::LinkMessage b = curtain.Beams(st.range(1) != 0 ? 0x18 : 0x81, ascii);
  for (auto _ : st) {
    curtain.core.HandleMessage(a);
    curtain.core.HandleMessage(b);
  }
  st.SetItemsProcessed(2 * st.iterations());
}
BENCHMARK(BM_BeamArray)
    ->ArgNames({"ascii", "changing"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1});

}  // namespace
