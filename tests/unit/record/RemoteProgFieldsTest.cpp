#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "record/RemoteProgFields.h"

namespace qx4 {
namespace {

// Every bit of the record is owned by exactly one binding, kept, or (byte 0
// bits 2 to 4) written as zero; every control appears once.
TEST(RemoteProgBindings, CoverTheRecordOnce) {
  std::array<int, kConfigRecordSize> owned{};
  std::set<int> controls;
  // Each field is bound once, and every field of the struct is bound.
  RemoteProgFields seen;
  for (const FieldBinding& b : kRemoteProgBindings) seen.*b.field = -7;
  EXPECT_EQ(sizeof(RemoteProgFields), kRemoteProgBindings.size() * sizeof(int));
  for (const FieldBinding& b : kRemoteProgBindings) {
    EXPECT_TRUE(controls.insert(b.controlId).second) << b.controlId;
    EXPECT_EQ(seen.*b.field, -7) << "field bound twice, " << b.controlId;
    seen.*b.field = b.controlId;
    ASSERT_GE(b.byte, 0);
    ASSERT_LT(b.byte, kConfigRecordSize);
    const bool wholeByte = b.kind == FieldKind::Selection || b.kind == FieldKind::SendingMode ||
                           b.kind == FieldKind::Integer;
    const int mask = wholeByte ? 0xFF : 1 << b.bit;
    if (wholeByte) {
      EXPECT_EQ(b.bit, -1) << b.controlId;
    } else {
      EXPECT_GE(b.bit, 0);
      EXPECT_LT(b.bit, 8);
    }
    auto& o = owned[static_cast<std::size_t>(b.byte)];
    EXPECT_EQ(o & mask, 0) << "bit owned twice by " << b.controlId;
    o |= mask;
  }
  EXPECT_EQ(owned[0] | 0x1C, 0xFF);
  EXPECT_EQ(owned[0] & 0x1C, 0);
  for (std::size_t i = 0; i < owned.size(); ++i) {
    EXPECT_EQ(owned[i] & kKeptRecordBits[i], 0) << "byte " << i;
    if (i != 0) {
      EXPECT_EQ(owned[i] | kKeptRecordBits[i], 0xFF) << "byte " << i;
    }
  }
}

TEST(RemoteProgFields, FromRecord) {
  const ConfigRecord record{0xE3, 2, 5, 11, 2, 0x4F, 150};
  RemoteProgFields expected;
  expected.software = 1;
  expected.hardware = 1;
  expected.stopToggle = 1;
  expected.outputHold = 1;
  expected.shortProtocol = 1;
  expected.baudIndex = 2;
  expected.measure1 = 5;
  expected.measure2 = 11;
  expected.sendingMode = 3;  // "Send On Request"
  expected.transmission = 1;
  expected.detection = 1;
  expected.teachInMode = 1;
  expected.outputMode = 1;
  expected.outputDelayed = 1;
  expected.delay = 150;
  EXPECT_EQ(RemoteProgFields::FromRecord(record), expected);
}

// Each flag of the page alone, to its own record bit and back.
TEST(RemoteProgFields, EachFlagHasItsOwnBit) {
  struct Case {
    const char* name;
    int RemoteProgFields::*field;
    int byte;
    int bit;
  };
  const Case cases[] = {
      {"software", &RemoteProgFields::software, 0, 0},
      {"hardware", &RemoteProgFields::hardware, 0, 1},
      {"stopToggle", &RemoteProgFields::stopToggle, 0, 5},
      {"outputHold", &RemoteProgFields::outputHold, 0, 6},
      {"shortProtocol", &RemoteProgFields::shortProtocol, 0, 7},
      {"outputDelayed", &RemoteProgFields::outputDelayed, 5, 0},
      {"outputMode", &RemoteProgFields::outputMode, 5, 1},
      {"teachInMode", &RemoteProgFields::teachInMode, 5, 2},
      {"detection", &RemoteProgFields::detection, 5, 3},
      {"transmission", &RemoteProgFields::transmission, 5, 6},
  };
  for (const Case& c : cases) {
    // Every field set from an all-zero record, then the one flag.
    RemoteProgFields fields = RemoteProgFields::FromRecord(ConfigRecord{});
    fields.*c.field = 1;
    ConfigRecord record{};
    EXPECT_TRUE(fields.ToRecord(record));
    ConfigRecord expected{};
    expected[static_cast<std::size_t>(c.byte)] = static_cast<std::uint8_t>(1 << c.bit);
    EXPECT_EQ(record, expected) << c.name;
    EXPECT_EQ(RemoteProgFields::FromRecord(expected), fields) << c.name;
  }
}

TEST(RemoteProgFields, SendingModeBothWays) {
  // Record byte 4 and the radio button it selects.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}};
  for (auto [byte4, button] : cases) {
    ConfigRecord record{};
    record[4] = static_cast<std::uint8_t>(byte4);
    RemoteProgFields fields = RemoteProgFields::FromRecord(record);
    EXPECT_EQ(fields.sendingMode, button) << "byte 4 = " << byte4;
    ConfigRecord back{};
    EXPECT_TRUE(fields.ToRecord(back));
    EXPECT_EQ(back[4], byte4) << "button " << button;
  }
  ConfigRecord odd{};
  odd[4] = 7;
  RemoteProgFields fields = RemoteProgFields::FromRecord(odd);
  EXPECT_EQ(fields.sendingMode, RemoteProgFields::kUnset);
  EXPECT_TRUE(fields.ToRecord(odd));
  EXPECT_EQ(odd[4], 7);
}

TEST(RemoteProgFields, StartWithNothingSelectedAndNothingTicked) {
  const RemoteProgFields fields;
  for (const FieldBinding& b : kRemoteProgBindings) {
    const bool choice = b.kind == FieldKind::Radio || b.kind == FieldKind::Selection ||
                        b.kind == FieldKind::SendingMode;
    EXPECT_EQ(fields.*b.field, choice ? RemoteProgFields::kUnset : 0) << b.controlId;
  }
}

// Bytes that no control can show survive the page, so ending a session does
// not find a change the user never made; a value the user picks replaces them.
TEST(RemoteProgFields, ValuesNoControlShowsComeBackUnchanged) {
  struct Case {
    ConfigRecord curtain;
    void (*pick)(RemoteProgFields&);
    ConfigRecord after;
  };
  const Case cases[] = {
      {{0x01, 4, 14, 0xFF, 4, 0x00, 100}, nullptr, {0x01, 4, 14, 0xFF, 4, 0x00, 100}},
      {{0x01, 9, 1, 0, 0xFF, 0x40, 10}, nullptr, {0x01, 9, 1, 0, 0xFF, 0x40, 10}},
      {{0x01, 9, 20, 0, 7, 0x00, 0},
       [](RemoteProgFields& f) {
         f.baudIndex = 3;
         f.measure1 = 2;
         f.sendingMode = 3;
       },
       {0x01, 3, 2, 0, 2, 0x00, 0}},
      // As the page reads them back: an unshowable list shows no entry (-1).
      {{0x01, 9, 20, 30, 7, 0x00, 0},
       [](RemoteProgFields& f) {
         f.baudIndex = f.measure1 = f.measure2 = RemoteProgFields::kUnset;
       },
       {0x01, 9, 20, 30, 7, 0x00, 0}},
  };
  for (const Case& c : cases) {
    ConfigRecord record = c.curtain;
    RemoteProgFields fields = RemoteProgFields::FromRecord(record);
    if (c.pick) c.pick(fields);
    EXPECT_TRUE(fields.ToRecord(record));
    EXPECT_EQ(record, c.after);
  }
}

TEST(RemoteProgFields, UnsetFieldsKeepTheRecord) {
  ConfigRecord record{0x41, 2, 3, 4, 2, 0x4E, 50};
  RemoteProgFields fields;  // as after ResetPages
  fields.software = 1;
  fields.delay = 50;
  EXPECT_TRUE(fields.ToRecord(record));
  EXPECT_EQ(record, (ConfigRecord{0x01, 2, 3, 4, 2, 0x4E, 50}));
}

TEST(RemoteProgFields, ToRecordKeepsOnlyTheCurtainsBits) {
  struct Case {
    ConfigRecord before;
    ConfigRecord after;
  };
  const Case cases[] = {
      // Byte 5's bits 4, 5 and 7 survive clear page flags; byte 0 bits 2-4 do not.
      {{0x1C, 0, 0, 0, 0, 0xB0, 0}, {0x00, 0, 0, 0, 0, 0xB0, 0}},
      {{0xFF, 3, 13, 13, 1, 0xFF, 200}, {0xE3, 3, 13, 13, 1, 0xFF, 200}},
      {{0x01, 3, 1, 0, 0, 0x00, 100}, {0x01, 3, 1, 0, 0, 0x00, 100}},
      // Byte 1 outside the table goes through the page unchanged.
      {{0x00, 9, 0xFF, 20, 3, 0x4F, 0}, {0x00, 9, 0xFF, 20, 3, 0x4F, 0}},
  };
  for (const Case& c : cases) {
    ConfigRecord record = c.before;
    EXPECT_TRUE(RemoteProgFields::FromRecord(record).ToRecord(record));
    EXPECT_EQ(record, c.after);
  }
}

TEST(RemoteProgFields, PageEditsReachTheRecord) {
  ConfigRecord record{0x01, 3, 1, 0, 2, 0xB0, 100};
  RemoteProgFields fields = RemoteProgFields::FromRecord(record);
  fields.sendingMode = 2;  // "Send On Ana. Output Change"
  fields.software = 0;
  fields.shortProtocol = 1;
  fields.transmission = 1;
  fields.measure2 = 13;
  fields.detection = 1;
  fields.delay = 0;
  EXPECT_TRUE(fields.ToRecord(record));
  EXPECT_EQ(record, (ConfigRecord{0x80, 3, 1, 13, 3, 0xF8, 0}));
}

TEST(RemoteProgFields, InvalidDelayStillRebuildsTheRecord) {
  const std::pair<int, bool> cases[] = {{0, true}, {200, true}, {201, false}, {-1, false}};
  for (auto [delay, valid] : cases) {
    ConfigRecord record{0, 0, 0, 0, 0, 0, 50};
    RemoteProgFields fields;
    fields.hardware = 1;
    fields.delay = delay;
    EXPECT_EQ(fields.ToRecord(record), valid) << delay;
    EXPECT_EQ(record[0], 0x02) << delay;
    EXPECT_EQ(record[6], static_cast<std::uint8_t>(delay & 0xFF)) << delay;
  }
}

}  // namespace
}  // namespace qx4
