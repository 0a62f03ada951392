/*
 * Computes the dark beams from the time, the kind and the beam count alone, so equal times give
 * equal beams and no lock is needed.
 */
#include "sim/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qx4sim {
namespace {

constexpr double kMovePeriodSeconds = 4.0;
constexpr double kRandomStepSeconds = 0.1;
constexpr double kFlickerStepSeconds = 1e-5;

// A fixed mix of (step, beam): random-looking, repeatable and free of shared state.
bool RandomDark(std::uint64_t step, std::uint64_t beam) {
  // Using beam + 1 keeps beam 0 from contributing nothing to the mix.
  std::uint64_t x = step * 0x9E3779B97F4A7C15ull ^ (beam + 1) * 0xC2B2AE3D27D4EB4Full;
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 29;
  return (x & 3u) == 0;  // about a quarter of the beams dark
}

}  // namespace

Beams Scene::At(double seconds) const {
  const auto n = static_cast<std::size_t>(beamCount_);
  Beams beams(n, false);
  switch (kind_) {
    case SceneKind::Moving: {
      const int height = std::max(1, beamCount_ / 8);
      const int travel = beamCount_ - height;
      const double phase = std::fmod(seconds, kMovePeriodSeconds) / kMovePeriodSeconds;
      const double up = phase < 0.5 ? phase * 2.0 : (1.0 - phase) * 2.0;
      // With 80 beams, height is 10 and travel 70. At second 1 the phase is 0.25 and up is 0.5, so
      // beams 35 to 44 are dark. At second 2 bottom is 70, and the block ends exactly at beam 79.
      const int bottom = static_cast<int>(std::lround(up * travel));
      for (int k = bottom; k < bottom + height; ++k) beams[static_cast<std::size_t>(k)] = true;
      break;
    }
    case SceneKind::Still:
      for (int k = beamCount_ / 4; k < beamCount_ / 2; ++k)
        beams[static_cast<std::size_t>(k)] = true;
      beams[static_cast<std::size_t>(3 * beamCount_ / 4)] = true;
      break;
    case SceneKind::Random:
    case SceneKind::Flicker: {
      const double stepSeconds =
          kind_ == SceneKind::Random ? kRandomStepSeconds : kFlickerStepSeconds;
      // Clamped because converting a negative double to an unsigned type is undefined.
      const auto step = static_cast<std::uint64_t>(std::max(0.0, seconds) / stepSeconds);
      for (std::size_t k = 0; k < n; ++k) beams[k] = RandomDark(step, k);
      break;
    }
  }
  return beams;
}

}  // namespace qx4sim
