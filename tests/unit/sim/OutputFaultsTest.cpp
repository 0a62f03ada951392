// Faults applied to what the simulator sends.
#include <gtest/gtest.h>

#include "sim/FrameEncoding.h"
#include "sim/Options.h"
#include "sim/OutputFaults.h"

namespace qx4sim {
namespace {

// Five bytes, so the byte limits below count in fives and half a frame is two bytes.
const Bytes kFrame = {0x02, 0x01, 0x43, 0x03, 0xBB};

// With default options the bytes pass through unchanged, however many frames go out.
TEST(OutputFaults, NoneByDefault) {
  OutputFaults faults{Options{}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(faults.Apply(kFrame, true), kFrame);
  EXPECT_FALSE(faults.Closing());
}

// Only calls flagged as frames count: the single byte between them is skipped, so the second and
// fourth frames are damaged.
TEST(OutputFaults, CorruptsEveryNthFrameOnly) {
  Options o;
  o.corruptEvery = 2;
  OutputFaults faults(o);
  EXPECT_EQ(faults.Apply(kFrame, true), kFrame);
  EXPECT_EQ(faults.Apply({0x05}, false), Bytes{0x05});  // short-protocol bytes are no frame
  // The last byte is inverted: 0xBB becomes 0x44.
  EXPECT_EQ(faults.Apply(kFrame, true), (Bytes{0x02, 0x01, 0x43, 0x03, 0x44}));
  EXPECT_EQ(faults.Apply(kFrame, true), kFrame);
  // In a text frame the second character becomes '#', and the closing 0x0D stays.
  EXPECT_EQ(faults.Apply({'*', 'A', '0', '1', 0x0D}, true), (Bytes{'*', '#', '0', '1', 0x0D}));
  EXPECT_FALSE(faults.Closing());
}

// Half is rounded down: 5 / 2 leaves 2 bytes. Once closing, nothing more goes out.
TEST(OutputFaults, CutsTheNthFrameInHalfAndCloses) {
  Options o;
  o.cutFrame = 2;
  OutputFaults faults(o);
  EXPECT_EQ(faults.Apply(kFrame, true), kFrame);
  EXPECT_FALSE(faults.Closing());
  EXPECT_EQ(faults.Apply(kFrame, true), (Bytes{0x02, 0x01}));
  EXPECT_TRUE(faults.Closing());
  EXPECT_TRUE(faults.Apply(kFrame, true).empty());
}

// Two whole frames make 10 bytes, so only 2 of the third fit under 12.
TEST(OutputFaults, ClosesAfterNBytes) {
  Options o;
  o.closeAfterBytes = 12;
  OutputFaults faults(o);
  EXPECT_EQ(faults.Apply(kFrame, true), kFrame);
  EXPECT_EQ(faults.Apply(kFrame, true), kFrame);
  EXPECT_FALSE(faults.Closing());
  EXPECT_EQ(faults.Apply(kFrame, true), (Bytes{0x02, 0x01}));
  EXPECT_TRUE(faults.Closing());
}

// Reaching the limit closes at once, without waiting for another frame.
TEST(OutputFaults, ClosesAtExactlyNBytes) {
  Options o;
  o.closeAfterBytes = 5;
  OutputFaults faults(o);
  EXPECT_EQ(faults.Apply(kFrame, true), kFrame);
  EXPECT_TRUE(faults.Closing());
}

// After one frame the count is 5, still below 6, so the second goes whole; at 10 everything is
// held back, single bytes too.
TEST(OutputFaults, FallsSilentAfterNBytesWithoutClosing) {
  Options o;
  o.muteAfterBytes = 6;
  OutputFaults faults(o);
  EXPECT_EQ(faults.Apply(kFrame, true), kFrame);
  EXPECT_EQ(faults.Apply(kFrame, true), kFrame);  // the frame that crosses the mark goes whole
  EXPECT_TRUE(faults.Apply(kFrame, true).empty());
  EXPECT_TRUE(faults.Apply({0x05}, false).empty());
  EXPECT_FALSE(faults.Closing());
}

// Garbage keeps the length of what it replaces, byte for byte.
TEST(OutputFaults, SendsGarbageAfterNBytes) {
  Options o;
  o.garbageAfterBytes = 5;
  OutputFaults faults(o);
  EXPECT_EQ(faults.Apply(kFrame, true), kFrame);
  EXPECT_EQ(faults.Apply(kFrame, true), Bytes(kFrame.size(), 0xFF));
  EXPECT_EQ(faults.Apply({0x05}, false), Bytes{0xFF});
  EXPECT_FALSE(faults.Closing());
}

}  // namespace
}  // namespace qx4sim
