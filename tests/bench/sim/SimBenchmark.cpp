// Cost of what the simulator does per data message: scene, measures, encoding, and reading
// frames back, on the largest curtain.
#include <benchmark/benchmark.h>

#include "sim/Curtain.h"
#include "sim/FrameReader.h"
#include "sim/Measures.h"
#include "sim/Scene.h"

namespace qx4sim {
namespace {

// Three independent benchmarks: the first times sampling a scene and encoding it as one message,
// the second computes the measures of one fixed set of beams, and the third parses a stream
// encoded before its timing starts. Results go through DoNotOptimize so that the compiler can't
// drop the work.
void BM_DataMessage(benchmark::State& state) {
  Curtain curtain('c', 16, 2);
  curtain.SetRecord({1, 3, static_cast<std::uint8_t>(state.range(0)), 8, 0,
                     static_cast<std::uint8_t>(state.range(1)), 100});
  const Scene scene(SceneKind::Moving, curtain.BeamCount());
  double t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(curtain.DataMessage(scene.At(t)));
    // Moves the scene on, so that successive messages are sampled at different times.
    t += 0.001;
  }
}
// Beam array and two measures, binary and ASCII.
BENCHMARK(BM_DataMessage)->Args({1, 0x00})->Args({1, 0x40})->Args({10, 0x00})->Args({10, 0x40});

void BM_AllMeasures(benchmark::State& state) {
  const Beams beams = Scene(SceneKind::Random, 336).At(1.0);
  for (auto _ : state) {
    // Both ends are included, and one iteration covers the whole range, so the reported time is
    // for these measures together.
    for (int index = kFirstComputedMeasure; index <= kLastMeasure; ++index) {
      benchmark::DoNotOptimize(ComputeMeasure(index, beams));
    }
  }
}
BENCHMARK(BM_AllMeasures);

void BM_ReadFrames(benchmark::State& state) {
  Curtain curtain('c', 16, 2);
  Bytes stream;
  const Scene scene(SceneKind::Moving, curtain.BeamCount());
  // One hundred whole frames, at scene times 0 to 0.99.
  for (int i = 0; i < 100; ++i) {
    const Bytes frame = curtain.DataMessage(scene.At(i * 0.01));
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  // The reader is kept between passes; the stream ends with a complete frame, so each pass begins
  // at a frame boundary.
  FrameReader reader(true);
  for (auto _ : state) {
    int frames = 0;
    for (std::uint8_t b : stream) frames += reader.Push(b) == FrameReader::Result::Frame;
    benchmark::DoNotOptimize(frames);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_ReadFrames);

}  // namespace
}  // namespace qx4sim
