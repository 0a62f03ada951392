#include <gtest/gtest.h>

#include "sim/Scene.h"

namespace qx4sim {
namespace {

// At 100 times the serial rate (10,667 messages/s) a flickering scene gives
// each message beams of its own; a random one keeps its draw for 100 ms.
TEST(Scene, FlickerDiffersForEveryMessageWhereRandomHolds) {
  const Scene flicker(SceneKind::Flicker, 336);
  const Scene random(SceneKind::Random, 336);
  const double period = 1.0 / 10667;
  for (int i = 0; i < 1000; ++i) {
    const double t = 1.0 + i * period;
    EXPECT_NE(flicker.At(t), flicker.At(t + period)) << i;
  }
  EXPECT_EQ(random.At(1.01), random.At(1.01 + period));
}

}  // namespace
}  // namespace qx4sim
