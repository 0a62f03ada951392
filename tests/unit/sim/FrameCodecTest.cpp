// The simulator's own frame encoder and reader, pinned by hand-computed byte vectors.
#include <gtest/gtest.h>

#include "sim/BeamArray.h"
#include "sim/FrameEncoding.h"
#include "sim/FrameReader.h"

namespace qx4sim {
namespace {

struct EncodeCase {
  std::uint8_t letter;
  Bytes data;
  Bytes frame;
};

// The checksum is 0xFF minus the low byte of the sum of length, letter and data; the 0x02 and 0x03
// around them are left out. For 'C' the sum is 01 + 43 = 44, which gives BB. For the last case it
// is 04 + 41 + 3 x FF = 342, low byte 42, which gives BD.
TEST(FrameEncoding, BinaryFramesMatchHandComputedBytes) {
  const EncodeCase cases[] = {
      {'C', {}, {0x02, 0x01, 0x43, 0x03, 0xBB}},
      {'D', {}, {0x02, 0x01, 0x44, 0x03, 0xBA}},
      {'d', {}, {0x02, 0x01, 0x64, 0x03, 0x9A}},
      {'e', {}, {0x02, 0x01, 0x65, 0x03, 0x99}},
      {'g',
       {0x01, 0x03, 0x01, 0x00, 0x00, 0x00, 0x64},
       {0x02, 0x08, 0x67, 0x01, 0x03, 0x01, 0x00, 0x00, 0x00, 0x64, 0x03, 0x27}},
      {'c',
       {0xE7, 0x80, 0x01, 0x03, 0x01, 0x00, 0x00, 0x00, 0x64},
       {0x02, 0x0A, 0x63, 0xE7, 0x80, 0x01, 0x03, 0x01, 0x00, 0x00, 0x00, 0x64, 0x03, 0xC2}},
      // A sum that wraps past 0xFF more than once.
      {'A', {0xFF, 0xFF, 0xFF}, {0x02, 0x04, 0x41, 0xFF, 0xFF, 0xFF, 0x03, 0xBD}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeFrame(c.letter, c.data), c.frame) << c.letter;
  }
}

TEST(FrameEncoding, LimitsAsciiAndHex) {
  // 128 data bytes plus start, length, letter, end and checksum make 133. One data byte more gives
  // an empty result instead of a shortened frame.
  EXPECT_EQ(EncodeFrame('A', Bytes(128, 0)).size(), 133u);
  EXPECT_TRUE(EncodeFrame('A', Bytes(129, 0)).empty());
  // ASCII frames have neither length nor checksum, just '*', the letter, the text and a carriage
  // return.
  EXPECT_EQ(EncodeAsciiFrame('B', "C04581"), (Bytes{'*', 'B', 'C', '0', '4', '5', '8', '1', 0x0D}));
  EXPECT_EQ(HexDigits({0x0A, 0xF1, 0x00}), "0AF100");
  EXPECT_EQ(FormatHex({0x02, 0x01, 0x43}), "02 01 43");
  EXPECT_EQ(FormatHex(Bytes{}), "");
}

// Feeds bytes and writes one character per byte: '.' none, 'F' frame, 'R' raw, 'X' dropped.
std::string Trace(FrameReader& reader, const Bytes& bytes, std::vector<Frame>* frames = nullptr) {
  std::string trace;
  for (std::uint8_t b : bytes) {
    // The reader keeps its place between calls, so a stream may be fed in pieces. A frame is
    // fetched right after the byte that completes it.
    switch (reader.Push(b)) {
      case FrameReader::Result::None:
        trace += '.';
        break;
      case FrameReader::Result::Raw:
        trace += 'R';
        break;
      case FrameReader::Result::Dropped:
        trace += 'X';
        break;
      case FrameReader::Result::Frame:
        trace += 'F';
        if (frames != nullptr) frames->push_back(reader.LastFrame());
        break;
    }
  }
  return trace;
}

TEST(FrameReader, TracesOfStreams) {
  struct Case {
    const char* name;
    bool ascii;
    Bytes bytes;
    std::string trace;
  };
  // A drop ends the frame at the offending byte and the next byte is read afresh. After the wrong
  // end byte, 0x02 starts a new frame and traces as '.'; after the lower case letter, the rest of
  // the ASCII text is raw.
  const Case cases[] = {
      {"one frame", false, {0x02, 0x01, 0x43, 0x03, 0xBB}, "....F"},
      {"wake-up bytes and ESC F around a frame",
       false,
       {0x16, 0x16, 0x02, 0x01, 0x43, 0x03, 0xBB, 0x1B, 0x46},
       "RR....FRR"},
      {"bad checksum, then a good frame",
       false,
       {0x02, 0x01, 0x43, 0x03, 0xBC, 0x02, 0x01, 0x43, 0x03, 0xBB},
       "....X....F"},
      {"zero length is dropped at once", false, {0x02, 0x00, 0x43}, ".XR"},
      {"wrong ETX", false, {0x02, 0x01, 0x43, 0x04, 0x02}, "...X."},
      {"start bytes inside data mean nothing",
       false,
       {0x02, 0x03, 0x41, 0x02, 0x16, 0x03, 0xA3},
       "......F"},
      {"'*' is raw unless ASCII is read", false, {'*', 'C', 0x0D}, "RRR"},
      {"ASCII frame", true, {'*', 'C', '1', '5', 0x0D}, "....F"},
      {"lower case abandons an ASCII frame", true, {'*', 'C', 'a', '1', 0x0D}, "..XRR"},
      {"bad ASCII letter", true, {'*', '#'}, ".X"},
  };
  for (const auto& c : cases) {
    FrameReader reader(c.ascii);
    EXPECT_EQ(Trace(reader, c.bytes), c.trace) << c.name;
  }
}

TEST(FrameReader, DeliversLetterAndPayloadAcrossChunks) {
  FrameReader reader(true);
  std::vector<Frame> frames;
  const Bytes frame = EncodeFrame('c', {0xE7, 0x80, 0x01, 0x03, 0x01, 0x00, 0x00, 0x00, 0x64});
  // One call per byte, the smallest chunks a stream can arrive in.
  for (std::uint8_t b : frame) Trace(reader, {b}, &frames);
  Trace(reader, {'*', 'B', 'C', '0', '4', '5', '8', '1', 0x0D}, &frames);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], (Frame{false, 'c', {0xE7, 0x80, 0x01, 0x03, 0x01, 0x00, 0x00, 0x00, 0x64}}));
  EXPECT_EQ(frames[1], (Frame{true, 'B', {'C', '0', '4', '5', '8', '1'}}));
}

TEST(FrameReader, AbandonsAFrameLongerThan128DataBytes) {
  FrameReader reader(false);
  // Length 131 stands for the letter and 130 data bytes, and the reader does not refuse it at
  // once. Start, length, letter and 128 data bytes give 131 dots; the 129th data byte is the one
  // dropped.
  Bytes stream = {0x02, 131, 'A'};
  stream.insert(stream.end(), 128, 0x00);
  std::string trace = Trace(reader, stream);
  EXPECT_EQ(trace, std::string(131, '.'));
  EXPECT_EQ(Trace(reader, {0x55}), "X");
  EXPECT_EQ(Trace(reader, EncodeFrame('C', {})), "....F");  // back in step
}

TEST(BeamArray, BitLayoutOfBothFamilies) {
  struct Case {
    int beamsPerSegment;
    int beam;
    int byte;
    int bit;
  };
  // Counting from 0, a segment of 21 beams takes three bytes with its highest beams first: beam
  // 335 is number 20 of segment 15, so byte 45, bit 4. A segment of 6 beams takes one byte: beam
  // 101 is number 5 of segment 16.
  const Case cases[] = {
      {21, 0, 2, 0},    {21, 7, 2, 7}, {21, 8, 1, 0}, {21, 20, 0, 4}, {21, 21, 5, 0},
      {21, 335, 45, 4}, {6, 0, 0, 0},  {6, 5, 0, 5},  {6, 6, 1, 0},   {6, 101, 16, 5},
  };
  for (const auto& c : cases) {
    Beams beams(static_cast<std::size_t>(c.beam + 1), false);
    beams.back() = true;
    const Bytes packed = PackBeams(beams, c.beamsPerSegment);
    ASSERT_GT(packed.size(), static_cast<std::size_t>(c.byte));
    // Comparing whole arrays also shows that no other bit is set.
    Bytes expected(packed.size(), 0);
    expected[static_cast<std::size_t>(c.byte)] = static_cast<std::uint8_t>(1u << c.bit);
    EXPECT_EQ(packed, expected) << c.beamsPerSegment << "/" << c.beam;
    EXPECT_EQ(UnpackBeams(packed.data(), c.beam + 1, c.beamsPerSegment), beams);
  }
}

TEST(BeamArray, WholeSegmentsAreAlwaysPacked) {
  EXPECT_EQ(PackBeams(Beams(231, false), 21).size(), 33u);
  EXPECT_EQ(PackBeams(Beams(102, true), 6), Bytes(17, 0x3F));
  EXPECT_EQ(PackBeams(Beams(21, true), 21), (Bytes{0x1F, 0xFF, 0xFF}));
}

}  // namespace
}  // namespace qx4sim
