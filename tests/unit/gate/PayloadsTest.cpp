// The MQTT topics and payloads, byte for byte.
#include <gtest/gtest.h>

#include "gate/MqttPayloads.h"

namespace qx4::gate {
namespace {

BeamBits Beams(std::initializer_list<int> dark) {
  BeamBits b;
  for (const int k : dark) b.set(static_cast<std::size_t>(k));
  return b;
}

TEST(BeamHex, PutsBeamOneInTheHighBitOfTheFirstDigit) {
  const struct {
    BeamBits beams;
    int count;
    std::string hex;
  } cases[] = {
      {Beams({}), 6, "00"},
      {Beams({0}), 6, "80"},           // beam 1
      {Beams({3}), 6, "10"},           // beam 4: the low bit of the first digit
      {Beams({4}), 6, "08"},           // beam 5: the high bit of the second
      {Beams({5}), 6, "04"},           // beam 6, the last: the digit's other bits stay 0
      {Beams({6}), 6, "00"},           // past the last beam
      {Beams({0, 20}), 21, "800008"},  // beam 21 of 21: the high bit of the sixth digit
      {Beams({335}), 336, std::string(83, '0') + "1"},
  };
  for (const auto& c : cases) EXPECT_EQ(BeamHex(c.beams, c.count), c.hex) << c.count;
}

TEST(Payloads, StateCarriesTheModelOnceKnownAndAnEscapedReason) {
  AdapterStatus s;
  s.reason = "connecting";
  EXPECT_EQ(StatePayload(s), R"({"state": "offline", "reason": "connecting"})");
  s.online = true;
  s.reason = "no reply to 'C' \"x\"\\\n";
  s.model = CurtainModel{'q', 102, 6, 17};
  EXPECT_EQ(StatePayload(s),
            R"({"state": "online", "reason": "no reply to 'C' \"x\"\\\u000a", "family": "q", )"
            R"("beams": 102, "beamsPerSegment": 6, "segments": 17})");
}

TEST(Payloads, MeasuresAndBeams) {
  LiveSample s;
  s.timeMs = 1798977139519;
  s.measure1 = 78;
  s.measure2 = 66;
  s.darkBeams = 2;
  s.beamCount = 6;
  s.beams = Beams({0, 5});
  EXPECT_EQ(MeasuresPayload(s), R"({"t": 1798977139519, "m1": 78, "m2": 66})");
  EXPECT_EQ(BeamsPayload(s), R"({"t": 1798977139519, "dark": 2, "beams": "84"})");
  EXPECT_EQ(StateTopic("line1"), "qx4/line1/state");
  EXPECT_EQ(MeasuresTopic("line1"), "qx4/line1/measures");
  EXPECT_EQ(BeamsTopic("line1"), "qx4/line1/beams");
  EXPECT_EQ(GateStatusTopic("g1"), "qx4/gate/g1/status");
}

}  // namespace
}  // namespace qx4::gate
