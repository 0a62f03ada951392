#include "history/ScanRecorder.h"

namespace qx4 {

// Every object takes at least one dark and one clear array, so the statistics
// hold every object of a full history.
ScanRecorder::ScanRecorder(std::size_t capacity)
    : history(capacity), statistics(capacity / 2 + 1) {}

void ScanRecorder::OnConnect() {
  history.Clear(0);
  statistics.Reset();
  heardAny = false;
  ++generation;
}

void ScanRecorder::Heard(Platform::Clock::time_point at) {
  if (!heardAny) origin = at;
  heardAny = true;
  ++generation;
}

void ScanRecorder::OnBeamArray(const DeviceState& state, const BeamArray& beams,
                               Platform::Clock::time_point at) {
  if (state.beamCount != history.BeamCount()) {
    history.Clear(state.beamCount);
    statistics.Reset();
  }
  const PackedBeams packed = PackBeams(state, beams);
  history.AddArray(at, packed);
  statistics.AddArray(at, packed);
  statistics.AddMeasures(at, packed.HighestDark() + 1, packed.LowestDark() + 1, 2);
  Heard(at);
}

void ScanRecorder::OnMeasures(const MeasureRecord& record, int count,
                              Platform::Clock::time_point at) {
  history.AddMeasures(at, record.value1, record.value2, count);
  statistics.AddMeasures(at, record.value1, record.value2, count);
  Heard(at);
}

}  // namespace qx4
