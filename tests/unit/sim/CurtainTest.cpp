// The simulated curtain: its replies in each session state and the data messages it builds.
#include <gtest/gtest.h>

#include <string>

#include "sim/Curtain.h"
#include "sim/FrameEncoding.h"

namespace qx4sim {
namespace {

Frame Command(char letter, Bytes data = {}) {
  return Frame{false, static_cast<std::uint8_t>(letter), std::move(data)};
}

Beams Pattern(const std::string& text) {
  Beams beams;
  for (char c : text) beams.push_back(c == '#');
  return beams;
}

// The beam count follows the letter in one or two bytes, low byte first: 16 segments of 21 beams
// are 336, sent as 50 01. The switch byte and the record come next, and the 'q' replies add 0x06
// after them. The length byte counts letter and data, 1 + 1 + 1 + 7 = 10 in the first case.
TEST(Curtain, IdentificationRepliesOfBothFamiliesAndCountWidths) {
  struct Case {
    char family;
    int segments;
    int countBytes;
    Bytes reply;
  };
  // Record 01 03 01 00 00 00 64, dip switches 0x80.
  const Case cases[] = {
      {'c',
       11,
       1,
       {0x02, 0x0A, 0x63, 0xE7, 0x80, 0x01, 0x03, 0x01, 0x00, 0x00, 0x00, 0x64, 0x03, 0xC2}},
      {'c',
       16,
       2,
       {0x02, 0x0B, 0x63, 0x50, 0x01, 0x80, 0x01, 0x03, 0x01, 0x00, 0x00, 0x00, 0x64, 0x03, 0x57}},
      {'q',
       17,
       1,
       {0x02, 0x0B, 0x71, 0x66, 0x80, 0x01, 0x03, 0x01, 0x00, 0x00, 0x00, 0x64, 0x06, 0x03, 0x2E}},
      {'q',
       2,
       2,
       {0x02, 0x0C, 0x71, 0x0C, 0x00, 0x80, 0x01, 0x03, 0x01, 0x00, 0x00, 0x00, 0x64, 0x06, 0x03,
        0x87}},
  };
  for (const auto& c : cases) {
    Curtain curtain(c.family, c.segments, c.countBytes);
    EXPECT_EQ(curtain.HandleCommand(Command('C')), c.reply) << c.family << c.segments;
  }
}

// The reply letter to each command, or '-' for none, walking through a session.
TEST(Curtain, RepliesOnlyInTheirStates) {
  // One curtain serves the whole walk, so the order of the steps matters: the first 'D' opens the
  // session and 'E' closes it. 'I' is answered before and during it. 'H' with 6 bytes and 'J' with
  // 48 get no reply even inside it, as this model takes 7 and 33.
  Curtain curtain('c', 5, 1);
  const Bytes record = {0x81, 0x02, 0x03, 0x00, 0x01, 0x08, 0x10};
  const Bytes mask(33, 0xA5);
  struct Step {
    Frame command;
    char reply;
  };
  const Step steps[] = {
      {Command('G'), '-'},
      {Command('H', record), '-'},
      {Command('J', mask), '-'},
      {Command('E'), '-'},
      {Command('K'), '-'},
      {Command('I'), 'i'},
      {Command('C', {0x00}), '-'},
      {Command('X'), '-'},
      {Command('D'), 'd'},
      {Command('D'), '-'},
      {Command('C'), 'c'},
      {Command('G'), 'g'},
      {Command('H', Bytes(6, 0)), '-'},
      {Command('H', record), 'h'},
      {Command('J', Bytes(48, 0)), '-'},
      {Command('J', mask), 'j'},
      {Command('I'), 'i'},
      {Command('K'), 'k'},
      {Command('E'), 'e'},
      {Command('E'), '-'},
  };
  for (const auto& step : steps) {
    const Bytes reply = curtain.HandleCommand(step.command);
    // The letter is the third byte, after the start byte and the length.
    const char got = reply.empty() ? '-' : static_cast<char>(reply[2]);
    EXPECT_EQ(got, step.reply) << "command " << step.command.letter << " with "
                               << step.command.payload.size() << " bytes";
  }
  EXPECT_EQ(Bytes(curtain.Record().begin(), curtain.Record().end()), record);
  EXPECT_EQ(Bytes(curtain.TeachIn().begin(), curtain.TeachIn().begin() + 33), mask);
  EXPECT_EQ(curtain.TeachIn()[33], 0);
}

TEST(Curtain, ReplyPayloads) {
  Curtain curtain('q', 12, 1);  // long model: the mask covers 17 segments
  curtain.SetText("HELLO");
  TeachInBytes mask{};
  mask[0] = 0x3F;
  mask[16] = 0x21;
  mask[17] = 0xFF;  // beyond the mask of this model
  curtain.SetTeachIn(mask);
  EXPECT_EQ(curtain.TeachInLength(), 17);
  Bytes expectedMask(17, 0);
  expectedMask[0] = 0x3F;
  expectedMask[16] = 0x21;
  EXPECT_EQ(curtain.HandleCommand(Command('I')), EncodeFrame('i', expectedMask));
  // 'G' and 'K' are answered only in a session, so 'D' has to succeed first; 'I' above needs none.
  ASSERT_FALSE(curtain.HandleCommand(Command('D')).empty());
  EXPECT_EQ(curtain.HandleCommand(Command('G')), EncodeFrame('g', {1, 3, 1, 0, 0, 0, 100}));
  EXPECT_EQ(curtain.HandleCommand(Command('K')),
            EncodeFrame('k', {'H', 'E', 'L', 'L', 'O', 0, 0, 0, 0, 0}));
  // The mask size steps up between 11 and 12 segments: from 11 x 3 = 33 to 16 x 3 = 48 bytes for
  // 'c', and from 11 to 17 for 'q'. A curtain of 12 segments therefore has a mask longer than its
  // own beams need.
  EXPECT_EQ(Curtain('c', 11, 1).TeachInLength(), 33);
  EXPECT_EQ(Curtain('c', 12, 1).TeachInLength(), 48);
  EXPECT_EQ(Curtain('q', 11, 1).TeachInLength(), 11);
}

TEST(Curtain, AsciiCommandsAreNotAnswered) {
  Curtain curtain('c', 11, 1);
  EXPECT_TRUE(curtain.HandleCommand(Frame{true, 'C', {}}).empty());
}

TEST(Curtain, ScanCycleEstimates) {
  struct Case {
    char family;
    int segments;
    RecordBytes record;
    int ms;
  };
  // The first two cases differ in bit 0 of the record alone, so sending accounts for 27 - 20 = 7
  // ms. The last two differ in the baud index: 34 ms at index 0 against 15 ms at the fallback
  // rate.
  const Case cases[] = {
      {'c', 11, {1, 3, 1, 0, 0, 0, 100}, 27},     {'c', 11, {0, 3, 1, 0, 0, 0, 100}, 20},
      {'c', 5, {1, 3, 1, 0, 0, 0, 100}, 12},      {'c', 5, {1, 3, 2, 3, 0, 0, 100}, 10},
      {'c', 16, {1, 3, 1, 0, 0, 0x40, 100}, 47},  {'q', 17, {1, 0, 1, 0, 0, 0, 100}, 34},
      {'q', 17, {1, 9, 1, 0, 0, 0, 100}, 11 + 4},  // an index past the table counts as 57600
  };
  for (const auto& c : cases) {
    Curtain curtain(c.family, c.segments, 1);
    curtain.SetRecord(c.record);
    EXPECT_EQ(curtain.ScanCycleMs(), c.ms) << c.family << c.segments;
  }
}

// A 1-segment 'c' curtain with beams 1, 2 and 21 dark.
struct DataFixture : ::testing::Test {
  Curtain curtain{'c', 1, 1};
  Beams beams = Pattern("##..................#");
  // The measures go to bytes 2 and 3. flags5 is byte 5, where 0x40 selects ASCII and 0x08 teach-in
  // detection. flags0 is byte 0, whose default of 1 enables transmission by software.
  void Record(std::uint8_t m1, std::uint8_t m2, std::uint8_t flags5 = 0, std::uint8_t flags0 = 1) {
    curtain.SetRecord({flags0, 3, m1, m2, 0, flags5, 100});
  }
};

TEST_F(DataFixture, BeamArraysInBothEncodings) {
  Record(1, 0);
  // Beam 21 is bit 4 of the first byte, and beams 1 and 2 are bits 0 and 1 of the third, giving 10
  // 00 03. In the closing 0x81, 0x80 comes from the switches and bit 0 from the digital output,
  // set by the dark beams.
  EXPECT_EQ(curtain.DataMessage(beams), EncodeFrame('A', {0x10, 0x00, 0x03, 0x81}));
  // Measure 5 leaves no trace in the message: a beam array is sent alone.
  Record(1, 5, 0x40);
  EXPECT_EQ(curtain.DataMessage(beams), EncodeAsciiFrame('A', "10000381"));
  curtain.SetDipSwitches(0x00);
  EXPECT_EQ(curtain.DataMessage(Beams(21, false)), EncodeAsciiFrame('A', "00000000"));
}

TEST_F(DataFixture, MeasureMessagesInBothEncodings) {
  Record(2, 0);
  // A measure's letter is 'A' plus its index: 2 gives 'C', 8 gives 'I', 11 gives 'L'. Its value
  // follows, here the highest dark beam, 21.
  EXPECT_EQ(curtain.DataMessage(beams), EncodeFrame('B', {'C', 21, 0x81}));
  Record(2, 8);
  EXPECT_EQ(curtain.DataMessage(beams), EncodeFrame('B', {'C', 21, 'I', 3, 0x81}));
  Record(4, 1);  // a second beam array is no measure
  EXPECT_EQ(curtain.DataMessage(beams), EncodeFrame('B', {'E', 1, 0x81}));
  Record(0, 11);  // measure 2 alone
  // Beams 3 to 20 form the longest light run, 18 beams.
  EXPECT_EQ(curtain.DataMessage(beams), EncodeFrame('B', {'L', 18, 0x81}));
  Record(0, 0);
  EXPECT_TRUE(curtain.DataMessage(beams).empty());
  // 14 lies past the last measure, 13, and 1 in second place is no measure, so nothing is left to
  // send.
  Record(14, 1);
  EXPECT_TRUE(curtain.DataMessage(beams).empty());
  Record(2, 0, 0x40);
  // In ASCII a value has three decimal digits and the state byte two hex digits: 'C', 021, 81.
  EXPECT_EQ(curtain.DataMessage(beams), EncodeAsciiFrame('B', "C02181"));
  Record(2, 13, 0x40);
  EXPECT_EQ(curtain.DataMessage(beams), EncodeAsciiFrame('B', "C021N00181"));
}

TEST(Curtain, WideMeasureValuesOnCurtainsOfMoreThan255Beams) {
  Curtain curtain('c', 13, 2);  // 273 beams
  curtain.SetRecord({1, 3, 2, 8, 0, 0, 100});
  Beams beams(273, false);
  beams[272] = true;
  // 273 is 0x111, sent as 11 01. The dark total of 1 takes two bytes as well.
  EXPECT_EQ(curtain.DataMessage(beams), EncodeFrame('B', {'C', 0x11, 0x01, 'I', 0x01, 0x00, 0x81}));
  curtain.SetRecord({1, 3, 2, 0, 0, 0, 100});
  EXPECT_EQ(curtain.DataMessage(beams), EncodeFrame('B', {'C', 0x11, 0x01, 0x81}));
}

TEST(Curtain, ShortProtocolNeedsRecordAndSwitchAndOneBinaryMeasure) {
  struct Case {
    const char* name;
    char family;
    int segments;
    std::uint8_t dip;
    RecordBytes record;
    Bytes message;  // empty: a framed message instead
  };
  // The width follows the model and not the value: 252 would fit in one byte, yet a 'c' curtain of
  // 12 segments sends 'Z' and two bytes. The last five cases each change one thing in the first
  // case, and each change alone brings back the framed message.
  const Case cases[] = {
      {"narrow", 'c', 11, 0x80, {0x81, 3, 2, 0, 0, 0, 0}, {231}},
      {"narrow, total dark", 'c', 11, 0x80, {0x81, 3, 8, 0, 0, 0, 0}, {2}},
      {"wide", 'c', 12, 0x80, {0x81, 3, 2, 0, 0, 0, 0}, {'Z', 252, 0}},
      {"wide above 255", 'c', 16, 0x80, {0x81, 3, 2, 0, 0, 0, 0}, {'Z', 0x50, 0x01}},
      {"6-beam family stays narrow", 'q', 17, 0x80, {0x81, 3, 2, 0, 0, 0, 0}, {102}},
      {"local switch", 'c', 11, 0x00, {0x81, 3, 2, 0, 0, 0, 0}, {}},
      {"record flag clear", 'c', 11, 0x80, {0x01, 3, 2, 0, 0, 0, 0}, {}},
      {"beam array", 'c', 11, 0x80, {0x81, 3, 1, 0, 0, 0, 0}, {}},
      {"second measure", 'c', 11, 0x80, {0x81, 3, 2, 2, 0, 0, 0}, {}},
      {"ASCII", 'c', 11, 0x80, {0x81, 3, 2, 0, 0, 0x40, 0}, {}},
  };
  for (const auto& c : cases) {
    Curtain curtain(c.family, c.segments, 2);
    curtain.SetDipSwitches(c.dip);
    curtain.SetRecord(c.record);
    Beams beams(static_cast<std::size_t>(curtain.BeamCount()), false);
    // With the first and last beam dark, measure 2 equals the beam count and measure 8 is 2.
    beams.back() = true;
    beams.front() = true;
    EXPECT_EQ(curtain.ShortProtocolActive(), !c.message.empty()) << c.name;
    const Bytes message = curtain.DataMessage(beams);
    if (c.message.empty()) {
      ASSERT_FALSE(message.empty()) << c.name;
      EXPECT_TRUE(message[0] == kStx || message[0] == kAsciiStart) << c.name;
    } else {
      EXPECT_EQ(message, c.message) << c.name;
    }
  }
}

TEST_F(DataFixture, TeachInSectionsAreIgnoredByMeasuresAndOutputOnlyInTeachInDetection) {
  TeachInBytes mask{};
  mask[2] = 0x03;  // beams 1 and 2
  curtain.SetTeachIn(mask);
  Record(4, 8);
  EXPECT_EQ(curtain.DataMessage(beams), EncodeFrame('B', {'E', 1, 'I', 3, 0x81}));
  Record(4, 8, 0x08);
  // With beams 1 and 2 masked, beam 21 alone counts: lowest dark beam 21, dark total 1. Without
  // the 0x08 flag the same mask had no effect above.
  EXPECT_EQ(curtain.DataMessage(beams), EncodeFrame('B', {'E', 21, 'I', 1, 0x81}));
  Record(1, 0, 0x08);  // the beam array shows every beam as it is
  EXPECT_EQ(curtain.DataMessage(beams), EncodeFrame('A', {0x10, 0x00, 0x03, 0x81}));
  EXPECT_TRUE(curtain.DigitalOutput(beams));
  // Detection is still on from the record set above. Darkness in masked beams alone does not
  // switch the output, and the state byte keeps just the 0x80 of the switches.
  EXPECT_FALSE(curtain.DigitalOutput(Pattern("##...................")));
  EXPECT_EQ(curtain.StateByte(Pattern("##...................")), 0x80);
}

TEST(Curtain, TransmissionNeedsSoftwareOrHardwareEnable) {
  Curtain curtain('c', 11, 1);
  for (std::uint8_t flags : std::initializer_list<std::uint8_t>{0x00, 0x80, 0x20}) {
    curtain.SetRecord({flags, 3, 1, 0, 0, 0, 100});
    // int{} makes a failure print a number, since a std::uint8_t would be streamed as a character.
    EXPECT_FALSE(curtain.TransmissionEnabled()) << int{flags};
  }
  for (std::uint8_t flags : std::initializer_list<std::uint8_t>{0x01, 0x02, 0x83}) {
    curtain.SetRecord({flags, 3, 1, 0, 0, 0, 100});
    EXPECT_TRUE(curtain.TransmissionEnabled()) << int{flags};
  }
}

}  // namespace
}  // namespace qx4sim
