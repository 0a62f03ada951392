// What a Modbus client reads of an adapter, on line and off.
#include <gtest/gtest.h>

#include "gate/RegisterImage.h"

namespace qx4::gate {
namespace {

using Registers = std::array<std::uint16_t, kInputRegisters>;

TEST(RegisterImage, HoldsTheStateModelMeasuresAndACountOfThirtyTwoBits) {
  RegisterImage image;
  EXPECT_EQ(image.registers, (Registers{0, 0, 0, 0, 0, 0, 0}));

  AdapterStatus online{true, "identified", CurtainModel{'c', 105, 21, 5}};
  image.ApplyStatus(online);
  LiveSample s;
  s.measure1 = 78;
  s.measure2 = 66;
  s.darkBeams = 13;
  s.messages = 0x12345678;
  s.beams.set(65);
  image.ApplySample(s);
  EXPECT_EQ(image.registers, (Registers{1, 105, 78, 66, 13, 0x1234, 0x5678}));
  EXPECT_EQ(image.beamCount, 105);
  EXPECT_TRUE(image.beams.test(65));

  // Off line the model and the count stay; nothing a PLC could act on does.
  image.ApplyStatus({false, "the connection was lost", online.model});
  EXPECT_EQ(image.registers, (Registers{0, 105, 0, 0, 0, 0x1234, 0x5678}));
  EXPECT_FALSE(image.beams.any());
}

TEST(RegisterImage, KeepsEveryValueInsideItsRegister) {
  RegisterImage image;
  LiveSample s;
  s.measure1 = 70000;
  s.measure2 = -1;
  s.messages = 0xFFFFFFFF;
  image.ApplySample(s);
  EXPECT_EQ(image.registers[RegMeasure1], 0xFFFF);
  EXPECT_EQ(image.registers[RegMeasure2], 0);
  EXPECT_EQ(image.registers[RegMessagesHigh], 0xFFFF);
  EXPECT_EQ(image.registers[RegMessagesLow], 0xFFFF);
}

}  // namespace
}  // namespace qx4::gate
