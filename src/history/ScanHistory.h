// The last beam arrays and measure messages received, each with its arrival
// time, in two rings whose room is taken once, when the history is made:
// adding a message then never allocates, and the oldest gives way to the newest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "history/PackedBeams.h"
#include "platform/Platform.h"

namespace qx4 {

class ScanHistory {
 public:
  using TimePoint = Platform::Clock::time_point;

  struct ArrayEntry {
    TimePoint at;
    PackedBeams beams;
  };
  struct MeasureEntry {
    TimePoint at;
    std::uint16_t value1 = 0;
    std::uint16_t value2 = 0;
    std::uint8_t count = 0;  // values the message carried, 1 or 2
  };

  // Ten minutes at the serial rate (about 107 arrays a second of the longest
  // model), with room to spare.
  static constexpr std::size_t kDefaultCapacity = 65536;

  explicit ScanHistory(std::size_t capacity = kDefaultCapacity);

  // Forgets everything; what follows has `beamCount` beams.
  void Clear(int beamCount);
  int BeamCount() const { return beamCount; }

  void AddArray(TimePoint at, const PackedBeams& beams);
  void AddMeasures(TimePoint at, std::uint16_t value1, std::uint16_t value2, int count);

  std::size_t Capacity() const { return arrays.size(); }
  // Held now, at most Capacity; index 0 is the oldest held.
  std::size_t ArrayCount() const { return arrayCount; }
  std::size_t MeasureCount() const { return measureCount; }
  // Added since the last Clear, those given way included: the number of the
  // oldest held is ArraysAdded() - ArrayCount().
  std::uint64_t ArraysAdded() const { return arraysAdded; }
  std::uint64_t MeasuresAdded() const { return measuresAdded; }
  const ArrayEntry& Array(std::size_t i) const;
  const MeasureEntry& Measure(std::size_t i) const;
  // The index of the first array held that arrived at or after `t`
  // (ArrayCount when none did); likewise for measures.
  std::size_t FirstArrayFrom(TimePoint t) const;
  std::size_t FirstMeasureFrom(TimePoint t) const;
  // The bytes the two rings take, fixed for the history's life.
  std::size_t RingBytes() const;

 private:
  std::vector<ArrayEntry> arrays;
  std::vector<MeasureEntry> measures;
  std::size_t arrayNext = 0;  // where the next array goes
  std::size_t arrayCount = 0;
  std::size_t measureNext = 0;
  std::size_t measureCount = 0;
  std::uint64_t arraysAdded = 0;
  std::uint64_t measuresAdded = 0;
  int beamCount = 0;
};

}  // namespace qx4
