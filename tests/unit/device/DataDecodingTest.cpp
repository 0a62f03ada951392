// The decoders of beam arrays and measures, bytes in, fields out.
#include <gtest/gtest.h>

#include "Frames.h"
#include "device/DataDecoding.h"

namespace qx4 {
namespace {

using test::AsciiMessage;
using test::Bytes;
using test::Message;

// Builds the state the decoder checks lengths against. The beam count is passed as whole segments,
// so (21, 5) gives 105 beams.
DeviceState Model(int beamsPerSegment, int segments) {
  DeviceState s;
  s.ApplyFamily(FamilyWithBeamsPerSegment(beamsPerSegment));
  // EXPECT and not ASSERT, because a fatal assertion needs a function returning void.
  EXPECT_TRUE(s.SetBeamCount(beamsPerSegment * segments));
  return s;
}

// Two characters per byte: Hex(16) is 32 characters, which decode to 16 zero bytes.
std::string Hex(int bytes, char digit = '0') {
  return std::string(std::size_t(2 * bytes), digit);
}

struct BeamCase {
  // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  int beamsPerSegment;
  int segments;
  LinkMessage message;
  bool accepted;
  // Beam bytes without the trailing state byte, capped at what the model holds: 18 payload bytes
  // give 17 for 5 segments, but 51 give 48, not 50, for 16 segments. Rejected cases put an
  // unchecked 0 here.
  int compareLength;
};

class BeamArrayDecoding : public ::testing::TestWithParam<BeamCase> {};

TEST_P(BeamArrayDecoding, ChecksLengthAgainstModel) {
  const BeamCase& c = GetParam();
  const DeviceState s = Model(c.beamsPerSegment, c.segments);
  BeamFrame frame;
  EXPECT_EQ(DecodeBeamArray(c.message, s, frame), c.accepted);
  if (c.accepted) {
    EXPECT_EQ(frame.compareLength, c.compareLength);
  }
}

// A segment of 21 beams takes 3 bytes and one of 6 beams takes 1. Five 21-beam segments therefore
// need 15 bytes plus the state, so 16 pass and 15 fail; seventeen 6-beam segments need 18 in all,
// so 17 fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeamArrayDecoding,
    ::testing::Values(BeamCase{"Binary16", 21, 5, Message('A', Bytes(16, 0)), true, 15},
                      BeamCase{"Binary17", 21, 5, Message('A', Bytes(17, 0)), true, 16},
                      BeamCase{"Binary18", 21, 5, Message('A', Bytes(18, 0)), true, 17},
                      BeamCase{"Binary15", 21, 5, Message('A', Bytes(15, 0)), false, 0},
                      BeamCase{"BinaryEmpty", 21, 5, Message('A', {}), false, 0},
                      BeamCase{"Ascii32", 21, 5, AsciiMessage('A', Hex(16)), true, 15},
                      BeamCase{"AsciiOdd", 21, 5, AsciiMessage('A', Hex(16).substr(1)), false, 0},
                      BeamCase{"AsciiNotHex", 21, 5, AsciiMessage('A', "G" + Hex(16).substr(1)),
                               false, 0},
                      BeamCase{"SixBeam17", 6, 17, Message('A', Bytes(18, 0)), true, 17},
                      BeamCase{"SixBeam16", 6, 17, Message('A', Bytes(17, 0)), false, 0},
                      // 16 segments: 48 data bytes and up to two spare ones still fit the model.
                      BeamCase{"Binary16Segments", 21, 16, Message('A', Bytes(51, 0)), true, 48},
                      BeamCase{"AsciiPastLimit", 21, 16, AsciiMessage('A', Hex(64)), false, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// One segment needs 3 beam bytes and the state, hence four pairs. Swapped digits would show up as
// 0xF1 and 0x5A.
TEST(BeamArrayDecoding, AsciiPairsGiveBytesHighDigitFirst) {
  const DeviceState s = Model(21, 1);
  BeamFrame frame;
  ASSERT_TRUE(DecodeBeamArray(AsciiMessage('A', "1F00A581"), s, frame));
  EXPECT_EQ(frame.beams[0], 0x1F);
  EXPECT_EQ(frame.beams[1], 0x00);
  EXPECT_EQ(frame.beams[2], 0xA5);
  EXPECT_EQ(frame.state, 0x81);
}

struct MeasureCase {
  const char* name;
  LinkMessage message;
  // Upper limit for ASCII values, itself allowed: 45 passes with 45 beams and fails with 40.
  // Binary values are not held to it.
  int beamCount;
  bool accepted;
  // Codes count from 'A' as 0, so 'C' is 2 and 'N', the highest accepted here, is 13. A layout
  // with one measure leaves the second code and value 0.
  MeasureRecord expected;
};

class MeasureDecoding : public ::testing::TestWithParam<MeasureCase> {};

// Binary lengths 3 and 5 carry one or two measures with one-byte values, 4 and 7 the same with
// two-byte values, low byte first: 0x3B, 0x01 is 59 + 256 = 315. Length 6 fits no layout.
TEST_P(MeasureDecoding, ReadsLayoutByLength) {
  const MeasureCase& c = GetParam();
  MeasureRecord r;
  // Fatal, so that a wrong verdict does not go on to compare fields.
  ASSERT_EQ(DecodeMeasure(c.message, c.beamCount, r), c.accepted);
  // The record's content after a refusal is left unchecked; those cases expect only {}.
  if (!c.accepted) return;
  EXPECT_EQ(r.code1, c.expected.code1);
  EXPECT_EQ(r.value1, c.expected.value1);
  EXPECT_EQ(r.code2, c.expected.code2);
  EXPECT_EQ(r.value2, c.expected.value2);
  EXPECT_EQ(r.state, c.expected.state);
}

// ASCII measures are a code letter and three decimal digits, with two hex digits of state at the
// end, so 6 or 10 characters. In "C4X981" the number stops at the X and gives 4, while the state
// is still read from its fixed place as 0x81.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureDecoding,
    ::testing::Values(
        MeasureCase{"Binary3", Message('B', {'C', 45, 0x81}), 105, true, {2, 45, 0, 0, 0x81}},
        MeasureCase{
            "Binary4", Message('B', {'A', 0x3B, 0x01, 0x81}), 105, true, {0, 315, 0, 0, 0x81}},
        MeasureCase{
            "Binary5", Message('B', {'C', 10, 'D', 20, 0x01}), 105, true, {2, 10, 3, 20, 0x01}},
        MeasureCase{"Binary7",
                    Message('B', {'N', 0x00, 0x02, 'B', 0x01, 0x01, 0x80}),
                    105,
                    true,
                    {13, 512, 1, 257, 0x80}},
        MeasureCase{"BinaryValuesUnchecked",
                    Message('B', {'C', 200, 0x81}),
                    40,
                    true,
                    {2, 200, 0, 0, 0x81}},
        MeasureCase{"Binary6", Message('B', {'C', 1, 'D', 2, 0, 0}), 105, false, {}},
        MeasureCase{"BinaryBadCode", Message('B', {'O', 1, 0x81}), 105, false, {}},
        MeasureCase{"BinaryBadSecondCode", Message('B', {'C', 1, '@', 2, 0x81}), 105, false, {}},
        MeasureCase{"Ascii6", AsciiMessage('B', "C04581"), 105, true, {2, 45, 0, 0, 0x81}},
        MeasureCase{"Ascii6AboveCount", AsciiMessage('B', "C04581"), 40, false, {}},
        MeasureCase{
            "Ascii6EqualToCount", AsciiMessage('B', "C04581"), 45, true, {2, 45, 0, 0, 0x81}},
        MeasureCase{"Ascii10SecondEqualToCount",
                    AsciiMessage('B', "A012D10580"),
                    105,
                    true,
                    {0, 12, 3, 105, 0x80}},
        MeasureCase{"Ascii10", AsciiMessage('B', "A012D10280"), 105, true, {0, 12, 3, 102, 0x80}},
        MeasureCase{"Ascii10SecondAboveCount", AsciiMessage('B', "A012D10680"), 105, false, {}},
        MeasureCase{
            "AsciiDigitsStopAtLetter", AsciiMessage('B', "C4X981"), 105, true, {2, 4, 0, 0, 0x81}},
        MeasureCase{"AsciiBadLength", AsciiMessage('B', "C0458"), 105, false, {}},
        MeasureCase{"AsciiBadCode", AsciiMessage('B', "Z04581"), 105, false, {}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx4
