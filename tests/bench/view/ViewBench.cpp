// The live refresh of a 336-beam curtain (beam field, status box, both
// measures) up to the paint that puts it into the window, for a moving object,
// every beam and a flickering curtain; one full paint, and a resize with its own.
//   cmake --build build/default --target bench_view &&
//     build/default/tests/bench/view/bench_view --benchmark_repetitions=5
// Targets on the development machine: refresh <= 0.3 ms, full paint <= 5 ms (median).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>

#include "DeviceStateAccess.h"
#include "device/DarkBeams.h"
#include "platform/VirtualTimePlatform.h"
#include "view/ViewFonts.h"
#include "view/VirtualQX4Ctrl.h"

namespace {

struct LiveCurtain {
  LiveCurtain() : view(device) {
    state.spanBeams = 231;
    state.SetBeamCount(336);
    state.sessionState = qx4::SessionState::OnLine;
    state.streaming = true;
    state.beamDataValid = true;
    view.resize(640, 900);
    view.show();
    view.OnBeamCountChanged();
    QApplication::processEvents();
  }
  qx4::VirtualTimePlatform platform;  // the device never connects
  qx4::CVirtualQX4 device{platform};
  // The live data is staged straight into the device's state.
  qx4::DeviceState& state = qx4::DeviceStateAccess::Of(device);
  qx4::VirtualQX4Ctrl view;
};

// What the device object does for a changed beam array, then the paint it causes.
void Refresh(LiveCurtain& c, int m1, int m2) {
  c.view.DrawStatusBox();
  qx4::UpdateDarkBeams(c.state);
  c.view.DrawBeamField();
  c.view.ShowMeasureText(0, m1);
  c.view.ShowMeasureText(1, m2);
  QApplication::processEvents();
}

// A moving object of 40 beams, as a conveyor would pass it.
void BM_LiveRefresh336(benchmark::State& bench) {
  LiveCurtain c;
  int frame = 0;
  for (auto _ : bench) {
    c.state.beamStates.fill(0);
    const int low = frame % 296;
    for (int k = low; k < low + 40; ++k) c.state.SetBeam(k, c.state.beamStates, true);
    Refresh(c, 40, low + 40);
    ++frame;
  }
}
BENCHMARK(BM_LiveRefresh336)->Unit(benchmark::kMicrosecond);

// Every beam changes in every frame: the worst case of a changed frame.
void BM_LiveRefresh336AllBeams(benchmark::State& bench) {
  LiveCurtain c;
  int frame = 0;
  for (auto _ : bench) {
    c.state.beamStates.fill((frame & 1) != 0 ? 0xFF : 0x00);
    Refresh(c, frame & 1, 0);
    ++frame;
  }
}
BENCHMARK(BM_LiveRefresh336AllBeams)->Unit(benchmark::kMicrosecond);

// Each beam dark at random, a quarter of them, new in every frame (qx4sim's flicker
// scene): about three in eight beams change a frame, the measures follow the dark ones.
void BM_LiveRefresh336Flicker(benchmark::State& bench) {
  LiveCurtain c;
  std::uint64_t random = 1;
  for (auto _ : bench) {
    for (int k = 0; k < 336; ++k) {
      random ^= random << 13;
      random ^= random >> 7;
      random ^= random << 17;
      c.state.SetBeam(k, c.state.beamStates, (random & 3u) == 0);
    }
    qx4::UpdateDarkBeams(c.state);
    Refresh(c, c.state.topDarkBeam, c.state.bottomDarkBeam);
  }
}
BENCHMARK(BM_LiveRefresh336Flicker)->Unit(benchmark::kMicrosecond);

void BM_FullPaint336(benchmark::State& bench) {
  LiveCurtain c;
  for (int k = 100; k < 140; ++k) c.state.SetBeam(k, c.state.beamStates, true);
  for (auto _ : bench) {
    c.view.PaintView();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_FullPaint336)->Unit(benchmark::kMicrosecond);

// A window being resized: every size a new layout and a full paint.
void BM_ResizeAndPaint336(benchmark::State& bench) {
  LiveCurtain c;
  int step = 0;
  for (auto _ : bench) {
    c.view.resize(640 + step % 2, 900 + step % 2);
    QApplication::processEvents();
    ++step;
  }
}
BENCHMARK(BM_ResizeAndPaint336)->Unit(benchmark::kMicrosecond);

}  // namespace

// The application lives inside main, so it is gone before the statics it relies on.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  qx4::ViewFonts::RegisterApplicationFonts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  qx4::ViewFonts::RemoveApplicationFonts();
  return 0;
}
