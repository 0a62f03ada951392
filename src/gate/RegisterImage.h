// What a Modbus client reads of one adapter: input registers from 0, and one
// discrete input per beam from 0 (beam 1 at input 0).
#pragma once

#include <array>
#include <cstdint>

#include "gate/AdapterReport.h"

namespace qx4::gate {

enum InputRegister : int {
  RegState = 0,      // 0 off line, 1 on line
  RegBeamCount = 1,  // of the last identification; 0 before any
  RegMeasure1 = 2,   // as the curtain's display shows them; 0 off line
  RegMeasure2 = 3,
  RegDarkBeams = 4,     // of the last beam array; 0 off line
  RegMessagesHigh = 5,  // data messages taken since the gate started, 32 bits,
  RegMessagesLow = 6,   // high word first
  kInputRegisters = 7,
};

struct RegisterImage {
  std::array<std::uint16_t, kInputRegisters> registers{};
  BeamBits beams;     // discrete inputs
  int beamCount = 0;  // how many of them there are

  void ApplyStatus(const AdapterStatus& status);
  void ApplySample(const LiveSample& sample);
};

}  // namespace qx4::gate
