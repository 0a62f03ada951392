/*
 * Checks the byte layout of a stored configuration and how the loader treats good, foreign and
 * cut-short input. The helpers build files by hand as header, beams per segment from schema 3 on,
 * record and mask, so the reader is tested without relying on the writer. Loads go into a device
 * prefilled with 0xEE, while the hand-built payload counts up from 10 and from 0x80, so a byte
 * shows whether it came from the file or was left alone. The last test covers how a chosen path
 * becomes a file name and a folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/ConfigurationFile.h"

namespace qx4 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Numbers go low byte first, and the name follows its length without a terminator. With the
// default name of 11 characters the header is 2 + 2 + 2 + 11 = 17 bytes.
Bytes Header(std::uint16_t schema, const std::string& name = "CVirtualQX4") {
  const auto length = static_cast<std::uint16_t>(name.size());
  Bytes b{0xFF,
          0xFF,
          static_cast<std::uint8_t>(schema),
          static_cast<std::uint8_t>(schema >> 8),
          static_cast<std::uint8_t>(length),
          static_cast<std::uint8_t>(length >> 8)};
  for (char c : name) b.push_back(static_cast<std::uint8_t>(c));
  return b;
}

// Low byte first: 21 becomes 15 00 00 00 in hex. The cast to unsigned comes before the shift, so a
// negative value is split by its bit pattern.
void Append(Bytes& b, std::int32_t v) {
  for (int shift = 0; shift < 32; shift += 8) {
    b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
  }
}

// Record 10..16, then mask bytes 0x80, 0x81, ... of `maskBytes`.
void AppendPayload(Bytes& b, int maskBytes) {
  for (std::uint8_t i = 0; i < 7; ++i) b.push_back(static_cast<std::uint8_t>(10 + i));
  for (int i = 0; i < maskBytes; ++i) b.push_back(static_cast<std::uint8_t>(0x80 + i));
}

// Schemas 1 and 2 carry no beams per segment, and schema 1 has 33 mask bytes instead of 48, which
// gives 57, 72, 76 and 76 bytes for schemas 1 to 4. Numbers outside that range are built too, for
// the refusal cases.
Bytes File(std::uint16_t schema, std::int32_t beamsPerSegment = 21) {
  Bytes b = Header(schema);
  if (schema >= 3) Append(b, beamsPerSegment);
  AppendPayload(b, schema == 1 ? 33 : 48);
  return b;
}

// A device state whose record and mask hold 0xEE, so replaced bytes show.
DeviceState Device(int beamsPerSegment = 21) {
  DeviceState s;
  s.ApplyFamily(FamilyWithBeamsPerSegment(beamsPerSegment));
  s.configRecord.fill(0xEE);
  s.teachInMask.fill(0xEE);
  return s;
}

// Must stay in step with the record bytes that AppendPayload writes.
ConfigRecord LoadedRecord() {
  return {10, 11, 12, 13, 14, 15, 16};
}

TEST(ConfigurationFile, StoreWritesSchemaFour) {
  DeviceState s = Device(6);
  s.configRecord = {1, 3, 1, 0, 0, 0, 100};
  // Each mask byte holds its own index, so a shifted or swapped byte shows in the comparison.
  for (std::size_t i = 0; i < s.teachInMask.size(); ++i)
    s.teachInMask[i] = static_cast<std::uint8_t>(i);
  const ConfigFileBytes file = StoreConfiguration(s);
  Bytes expected = Header(4);
  Append(expected, 6);
  expected.insert(expected.end(), s.configRecord.begin(), s.configRecord.end());
  expected.insert(expected.end(), s.teachInMask.begin(), s.teachInMask.end());
  // 17 header bytes, 4 for the beams per segment, 7 of record and 48 of mask.
  ASSERT_EQ(expected.size(), 76u);
  EXPECT_EQ(Bytes(file.begin(), file.end()), expected);
  // Spelled out as literals because the expected bytes come from Header, and a mistake shared by
  // it and the writer would otherwise pass.
  const Bytes head{0xFF, 0xFF, 0x04, 0x00, 0x0B, 0x00, 'C', 'V', 'i',
                   'r',  't',  'u',  'a',  'l',  'Q',  'X', '4'};
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 17), head);
}

TEST(ConfigurationFile, StoreThenLoadRoundTrip) {
  for (int bps : {21, 6}) {
    DeviceState saved = Device(bps);
    saved.configRecord = {0x81, 2, 4, 5, 1, 0x4A, 7};
    // Only the first and last mask bytes differ from the 0xEE fill of the loading device, so a
    // copy that stops short at either end fails.
    saved.teachInMask[0] = 0x07;
    saved.teachInMask[47] = 0xA5;
    saved.dipSwitches = 0x80;
    const ConfigFileBytes file = StoreConfiguration(saved);
    DeviceState loaded = Device(bps);
    EXPECT_EQ(LoadConfiguration(file, loaded, loaded.configRecord, loaded.teachInMask),
              ConfigFileStatus::Loaded);
    EXPECT_EQ(loaded.configRecord, saved.configRecord);
    EXPECT_EQ(loaded.teachInMask, saved.teachInMask);
    EXPECT_EQ(loaded.dipSwitches, 0);  // not in the file
  }
}

TEST(ConfigurationFile, ReadsEverySchema) {
  for (int schemaNumber = 1; schemaNumber <= 4; ++schemaNumber) {
    const auto schema = static_cast<std::uint16_t>(schemaNumber);
    DeviceState s = Device();
    s.beamStates[0] = 0x33;
    // Bytes after the payload (a longer file) are not the mask's.
    Bytes file = File(schema);
    // With schema 1 these bytes follow a 33-byte mask, so a loader that took 48 for it would put
    // 0x55 into mask bytes 33 to 47, where 0xEE is expected.
    file.insert(file.end(), 16, 0x55);
    ASSERT_EQ(LoadConfiguration(file, s, s.configRecord, s.teachInMask), ConfigFileStatus::Loaded)
        << schema;
    EXPECT_EQ(s.configRecord, LoadedRecord()) << schema;
    const int loadedMask = schema == 1 ? 33 : 48;
    for (int i = 0; i < 48; ++i) {
      const auto b = s.teachInMask[static_cast<std::size_t>(i)];
      EXPECT_EQ(b, i < loadedMask ? 0x80 + i : 0xEE) << "schema " << schema << " byte " << i;
    }
    EXPECT_EQ(s.beamStates[0], 0x33);
    EXPECT_EQ(s.beamsPerSegment, 21);
  }
}

TEST(ConfigurationFile, RefusalsChangeNothing) {
  Bytes longName = Header(4, "CVirtualQX4");
  // Byte 4 is the low byte of the name length. Only 11 characters follow, yet BadClassName is
  // expected and not CutShort, so the length limit has to be checked before the bytes are counted.
  longName[4] = 64;  // 64 is the first length refused, whatever follows
  Bytes wrongTag = File(4);
  wrongTag[1] = 0x7F;
  Bytes schemaHigh = File(4);
  // The low byte still reads 4, so only a loader that looks at both schema bytes refuses this.
  schemaHigh[3] = 1;  // 0x0104
  Bytes nameCut = Header(4);
  // Leaves 6 of the name's 11 characters.
  nameCut.resize(12);
  Bytes bpsCut = Header(4);
  bpsCut.push_back(21);
  bpsCut.push_back(0);
  struct Case {
    const char* what;
    Bytes file;
    int beamsPerSegment;
    ConfigFileStatus status;
  };
  // Schemas 1 and 2 do not say how many beams a segment has and are accepted for 21 only, so a
  // 6-beam device reports a mismatch just as it does for a file that states 21.
  const Case cases[] = {
      {"empty", {}, 21, ConfigFileStatus::CutShort},
      {"one byte", {0xFF}, 21, ConfigFileStatus::CutShort},
      {"tag only", {0xFF, 0xFF, 4}, 21, ConfigFileStatus::CutShort},
      {"name cut", nameCut, 21, ConfigFileStatus::CutShort},
      {"beamsPerSegment cut", bpsCut, 21, ConfigFileStatus::CutShort},
      {"wrong tag", wrongTag, 21, ConfigFileStatus::BadTag},
      {"name of 64", longName, 21, ConfigFileStatus::BadClassName},
      {"other name",
       [] {
         Bytes b = File(4);
         b[6] = 'X';
         return b;
       }(),
       21, ConfigFileStatus::BadClassName},
      {"name case",
       [] {
         Bytes b = File(4);
         b[7] = 'v';
         return b;
       }(),
       21, ConfigFileStatus::BadClassName},
      {"shorter name",
       [] {
         // The length of 10 is true to this name, so the refusal has to come from comparing the
         // name itself, a prefix of the right one.
         Bytes b = Header(4, "CVirtualQX");
         Append(b, 21);
         AppendPayload(b, 48);
         return b;
       }(),
       21, ConfigFileStatus::BadClassName},
      {"schema 0", File(0), 21, ConfigFileStatus::BadSchema},
      {"schema 5", File(5), 21, ConfigFileStatus::BadSchema},
      {"schema 0x104", schemaHigh, 21, ConfigFileStatus::BadSchema},
      {"schema 1 on 6-beam", File(1), 6, ConfigFileStatus::ModelMismatch},
      {"schema 2 on 6-beam", File(2), 6, ConfigFileStatus::ModelMismatch},
      {"schema 4 of 6 on 21", File(4, 6), 21, ConfigFileStatus::ModelMismatch},
      {"schema 3 of 21 on 6", File(3, 21), 6, ConfigFileStatus::ModelMismatch},
  };
  for (const Case& c : cases) {
    DeviceState s = Device(c.beamsPerSegment);
    // The state is both the device and the target of the load, so the copy must be taken before
    // the call.
    const DeviceState before = s;
    EXPECT_EQ(LoadConfiguration(c.file, s, s.configRecord, s.teachInMask), c.status) << c.what;
    EXPECT_EQ(s.configRecord, before.configRecord) << c.what;
    EXPECT_EQ(s.teachInMask, before.teachInMask) << c.what;
    EXPECT_EQ(s.beamsPerSegment, before.beamsPerSegment) << c.what;
  }
}

// A cut before the payload is refused, but a cut inside it still loads: the bytes present replace
// the old ones and the rest keep their values.
TEST(ConfigurationFile, PayloadReadAsFarAsTheFileGoes) {
  struct Case {
    std::size_t length;
    int recordBytes;
    int maskBytes;
  };
  // 21 bytes end right before the record; 30 are 21 + 7 + 2, so the whole record and two mask
  // bytes arrive.
  const Case cases[] = {{21, 0, 0}, {24, 3, 0}, {28, 7, 0}, {30, 7, 2}, {75, 7, 47}, {76, 7, 48}};
  for (const Case& c : cases) {
    Bytes file = File(4);
    file.resize(c.length);
    DeviceState s = Device();
    ASSERT_EQ(LoadConfiguration(file, s, s.configRecord, s.teachInMask), ConfigFileStatus::Loaded)
        << c.length;
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(s.configRecord[static_cast<std::size_t>(i)], i < c.recordBytes ? 10 + i : 0xEE)
          << c.length << " record " << i;
    }
    for (int i = 0; i < 48; ++i) {
      EXPECT_EQ(s.teachInMask[static_cast<std::size_t>(i)], i < c.maskBytes ? 0x80 + i : 0xEE)
          << c.length << " mask " << i;
    }
  }
  // Bytes after the mask belong to nothing.
  Bytes longer = File(4);
  longer.push_back(0x11);
  DeviceState s = Device();
  EXPECT_EQ(LoadConfiguration(longer, s, s.configRecord, s.teachInMask), ConfigFileStatus::Loaded);
  EXPECT_EQ(s.teachInMask[47], 0x80 + 47);
}

// Only what follows the last dot of the last path component is the extension: conf.qx4.txt loses
// .txt, while the dot in u.d belongs to the folder and stays. Slash and backslash both separate
// folders.
TEST(ConfigurationFile, ChosenNameBecomesQx4UnlessItIsQx4InAnyCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"conf.txt", "conf.QX4"},
      {"conf", "conf.QX4"},
      {"conf.QX4", "conf.QX4"},
      {"conf.qx4", "conf.qx4"},
      {"conf.Qx4", "conf.Qx4"},
      {"conf.qx4.txt", "conf.qx4.QX4"},
      {"a.b.c", "a.b.QX4"},
      {"/home/u/settings.txt", "/home/u/settings.QX4"},
      {"/home/u.d/settings", "/home/u.d/settings.QX4"},
      {"C:\\My.Dir\\settings", "C:\\My.Dir\\settings.QX4"},
      {"C:\\Dir\\settings.txt", "C:\\Dir\\settings.QX4"},
  };
  for (auto [chosen, file] : cases) EXPECT_EQ(ConfigFileName(chosen), file) << chosen;
  EXPECT_EQ(ConfigFileFolder("/home/u.d/settings"), "/home/u.d");
  EXPECT_EQ(ConfigFileFolder("C:\\Dir\\settings.txt"), "C:\\Dir");
  // A bare name gives the current directory, not an empty string.
  EXPECT_EQ(ConfigFileFolder("settings"), ".");
}

}  // namespace
}  // namespace qx4
