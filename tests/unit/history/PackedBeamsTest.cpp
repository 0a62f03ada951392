// Packing the wire layout of both families into beam order.
#include <gtest/gtest.h>

#include "history/PackedBeams.h"

namespace qx4 {
namespace {

struct Model {
  int beamsPerSegment;
  int maxSegments;
  int beamCount;
};

class PackedBeamsTest : public ::testing::TestWithParam<Model> {};

// Every single beam, and a pattern of every third beam, land where IsBeamSet finds them.
TEST_P(PackedBeamsTest, EachBeamLandsInItsPlace) {
  const Model m = GetParam();
  DeviceState state;
  state.beamsPerSegment = m.beamsPerSegment;
  state.maxSegments = m.maxSegments;
  state.beamCount = m.beamCount;
  for (int k = 0; k < m.beamCount; ++k) {
    BeamArray wire{};
    state.SetBeam(k, wire, true);
    const PackedBeams p = PackBeams(state, wire);
    ASSERT_EQ(p.LowestDark(), k) << "beam " << k;
    ASSERT_EQ(p.HighestDark(), k) << "beam " << k;
  }
  BeamArray wire{};
  for (int k = 0; k < m.beamCount; k += 3) state.SetBeam(k, wire, true);
  const PackedBeams p = PackBeams(state, wire);
  for (int k = 0; k < kMaxBeams; ++k)
    EXPECT_EQ(p.IsDark(k), k < m.beamCount && k % 3 == 0) << "beam " << k;
}

INSTANTIATE_TEST_SUITE_P(Models, PackedBeamsTest,
                         ::testing::Values(Model{21, 16, 21}, Model{21, 16, 105},
                                           Model{21, 16, 336}, Model{6, 17, 6}, Model{6, 17, 66},
                                           Model{6, 17, 102}));

// Bits of a wire byte that belong to no beam never become beams.
TEST(PackedBeams, UnusedWireBitsAreDropped) {
  DeviceState state;
  state.beamsPerSegment = 6;
  state.maxSegments = 17;
  state.beamCount = 12;
  BeamArray wire{};
  wire[0] = 0xC0;  // bits 6 and 7 of segment 0: no beams
  wire[1] = 0xC1;  // beam 6, and two bits of no beam
  const PackedBeams p = PackBeams(state, wire);
  EXPECT_EQ(p.LowestDark(), 6);
  EXPECT_EQ(p.HighestDark(), 6);

  state.beamsPerSegment = 21;
  state.maxSegments = 16;
  state.beamCount = 21;
  wire = {};
  wire[0] = 0xE0;  // bits 5 to 7 of a segment's first byte: no beams
  EXPECT_FALSE(PackBeams(state, wire).AnyDark());
}

}  // namespace
}  // namespace qx4
