// One live refresh (beam field, status box, both measures) of a 336-beam
// curtain, and one full paint of the view.
//   cmake --build build/default --target bench_view &&
//     build/default/tests/bench/view/bench_view --benchmark_repetitions=5
// Targets on the development machine: refresh <= 0.3 ms, full paint <= 5 ms (median).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "device/DeviceState.h"
#include "view/ViewFonts.h"
#include "view/VirtualQX4Ctrl.h"

namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "bench_view";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app;
  if (app) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  app = std::make_unique<QApplication>(argc, argv);
  qx4::ViewFonts::RegisterApplicationFonts();
}

struct LiveCurtain {
  LiveCurtain() : view(state) {
    state.spanBeams = 231;
    state.SetBeamCount(336);
    state.sessionState = qx4::SessionState::OnLine;
    state.streaming = true;
    state.beamDataValid = true;
    view.resize(640, 900);
    view.show();
    view.OnBeamCountChanged();
  }
  qx4::DeviceState state;
  qx4::VirtualQX4Ctrl view;
};

void BM_LiveRefresh336(benchmark::State& bench) {
  EnsureApplication();
  LiveCurtain c;
  int frame = 0;
  for (auto _ : bench) {
    // A moving object of 40 beams, as a conveyor would pass it.
    c.state.beamStates.fill(0);
    const int low = frame % 296;
    for (int k = low; k < low + 40; ++k) c.state.SetBeam(k, c.state.beamStates, true);
    c.view.DrawStatusBox();
    c.view.DrawBeamField();
    c.view.ShowMeasureText(0, 40);
    c.view.ShowMeasureText(1, low + 40);
    ++frame;
  }
}
BENCHMARK(BM_LiveRefresh336)->Unit(benchmark::kMicrosecond);

void BM_FullPaint336(benchmark::State& bench) {
  EnsureApplication();
  LiveCurtain c;
  for (int k = 100; k < 140; ++k) c.state.SetBeam(k, c.state.beamStates, true);
  for (auto _ : bench) c.view.PaintView();
}
BENCHMARK(BM_FullPaint336)->Unit(benchmark::kMicrosecond);

}  // namespace
