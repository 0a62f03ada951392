// A configuration file as qx4ctl and the program take it in: the bytes of the
// file, loaded over the device state of either family, then the loaded record
// shown on the pages (and taken back from them) and printed as qx4ctl prints it.
// The first byte picks the family (odd: 6 beams per segment, even: 21).
#include <cstdint>
#include <cstdlib>
#include <span>
#include <sstream>

#include "cli/RecordText.h"
#include "record/ConfigRecordRules.h"
#include "record/ConfigurationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  qx4::DeviceState state;
  state.ApplyFamily(qx4::kCurtainFamilies[data[0] & 1]);
  state.SetBeamCount(state.beamsPerSegment * state.maxSegments);
  const std::span<const std::uint8_t> file(data + 1, size - 1);
  if (qx4::LoadConfiguration(file, state, state.configRecord, state.teachInMask) !=
      qx4::ConfigFileStatus::Loaded)
    return 0;

  qx4::RemoteProgFields remoteProg;
  qx4::TeachInPageFields teachIn;
  qx4::ExchangeConfiguration(remoteProg, teachIn, state.configRecord, false);
  qx4::ConfigRecord back = state.configRecord;
  qx4::ExchangeConfiguration(remoteProg, teachIn, back, true);
  std::ostringstream out;
  qx4::cli::PrintRecord(out, state);
  qx4::cli::PrintTeachIn(out, state);
  return 0;
}
