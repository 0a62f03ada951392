// The scan history and its statistics, fed with every data message the device
// object decodes. Beside the device object in each front-end: the program's
// window and qx4ctl read what it recorded. User-interface thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device/LiveDataListener.h"
#include "history/ScanHistory.h"
#include "history/ScanStatistics.h"

namespace qx4 {

class ScanRecorder : public LiveDataListener {
 public:
  explicit ScanRecorder(std::size_t capacity = ScanHistory::kDefaultCapacity);

  // Clears the history and the statistics.
  void OnConnect() override;
  // A new beam count (another curtain) starts both afresh, as a connect does.
  // The measures of an array are those the view shows for it: its highest
  // and its lowest dark beam.
  void OnBeamArray(const DeviceState& state, const BeamArray& beams,
                   Platform::Clock::time_point at) override;
  void OnMeasures(const MeasureRecord& record, int count, Platform::Clock::time_point at) override;

  // The user's reset: the statistics count afresh, the history stays.
  void ResetStatistics() {
    statistics.Reset();
    ++generation;
  }

  const ScanHistory& History() const { return history; }
  const ScanStatistics& Statistics() const { return statistics; }
  // Arrival of the first message since the connect; meaningless while none came.
  Platform::Clock::time_point Origin() const { return origin; }
  // Counts every message and every clearing, so a reader can tell whether anything changed.
  std::uint64_t Generation() const { return generation; }

 private:
  void Heard(Platform::Clock::time_point at);

  ScanHistory history;
  ScanStatistics statistics;
  std::uint64_t generation = 0;
  Platform::Clock::time_point origin{};
  bool heardAny = false;
};

}  // namespace qx4
