// The cost of recording one 336-beam array in the scan history, beside the
// device object's own handling of the same message with and without the history.
// Run: cmake --build <build> --target bench_history && <build>/tests/bench/history/bench_history
#include <benchmark/benchmark.h>

#include <array>

#include "Frames.h"
#include "device/CVirtualQX4.h"
#include "history/ScanRecorder.h"
#include "platform/VirtualTimePlatform.h"

namespace {

// An on-line 21-beam curtain of 16 segments (336 beams, 48 data bytes).
struct OnLineCurtain {
  OnLineCurtain() {
    core.HandleMessage(qx4::test::Message('c', {0x50, 0x01, 0x80, 1, 3, 1, 0, 0, 0, 100}));
  }
  // Beams of one array: a block that moves with `step`, so that objects come and go.
  qx4::LinkMessage Beams(int step) const {
    qx4::LinkMessage m;
    m.letter = 'A';
    m.length = core.State().BeamBytes() + 1;
    for (int i = 0; i < m.length - 1; ++i)
      m.payload[std::size_t(i)] = (i + step) % 16 < 4 ? 0xFF : 0x00;
    m.payload[std::size_t(m.length - 1)] = 0x80;
    return m;
  }
  qx4::VirtualTimePlatform platform;
  qx4::CVirtualQX4 core{platform};
};

constexpr int kPatterns = 16;

// The recorder alone: packing the wire bytes, the ring, the statistics.
void BM_RecordArray336(benchmark::State& st) {
  OnLineCurtain curtain;
  qx4::ScanRecorder recorder;
  std::array<qx4::BeamArray, kPatterns> arrays{};
  for (int p = 0; p < kPatterns; ++p) {
    const qx4::LinkMessage m = curtain.Beams(p);
    std::copy_n(m.payload.begin(), 48, arrays[std::size_t(p)].begin());
  }
  const auto t = curtain.platform.Now();
  std::size_t i = 0;
  for (auto _ : st) {
    recorder.OnBeamArray(curtain.core.State(), arrays[i++ % kPatterns], t);
  }
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_RecordArray336);

// The device object's handling of each message (decoding, checks, change
// detection), without (0) and with (1) the history listening.
void BM_HandleArray336(benchmark::State& st) {
  OnLineCurtain curtain;
  qx4::ScanRecorder recorder;
  if (st.range(0) != 0) curtain.core.AttachLiveDataListener(&recorder);
  std::array<qx4::LinkMessage, kPatterns> messages;
  for (int p = 0; p < kPatterns; ++p) messages[std::size_t(p)] = curtain.Beams(p);
  std::size_t i = 0;
  for (auto _ : st) curtain.core.HandleMessage(messages[i++ % kPatterns]);
  st.SetItemsProcessed(st.iterations());
  curtain.core.AttachLiveDataListener(nullptr);
}
BENCHMARK(BM_HandleArray336)->ArgName("history")->Arg(0)->Arg(1);

}  // namespace
