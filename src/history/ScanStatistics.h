// What the received beam arrays and measures add up to since the counting
// began (a connect or the user's reset): arrays, the objects that passed,
// each beam's light-to-dark transitions and the range and mean of each measure.
// Its room is taken when it is made: adding a message never allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "history/PackedBeams.h"
#include "platform/Platform.h"

namespace qx4 {

class ScanStatistics {
 public:
  using TimePoint = Platform::Clock::time_point;

  // A run of consecutive arrays with a dark beam, between arrays with none.
  struct ObjectRecord {
    TimePoint start;  // arrival of its first array
    // Arrival of the first array without it; of its last array while it lasts.
    TimePoint end;
    int lowestBeam = 0;  // 1-based, over all its arrays
    int highestBeam = 0;
    bool presentAtStart = false;  // was there when the counting began
    bool ongoing = false;         // no array without it has come yet
  };

  struct MeasureStats {
    std::uint64_t count = 0;
    int minimum = 0;
    int maximum = 0;
    std::int64_t sum = 0;
    double Mean() const {
      return count == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(count);
    }
  };

  // Holds the newest `objectCapacity` objects; all are counted.
  explicit ScanStatistics(std::size_t objectCapacity);

  // Starts counting afresh; the first message then sets Since.
  void Reset();
  void AddArray(TimePoint at, const PackedBeams& beams);
  void AddMeasures(TimePoint at, int value1, int value2, int count);

  // Arrival of the first message counted; meaningless while none was.
  TimePoint Since() const { return since; }
  bool Empty() const { return !started; }
  std::uint64_t Arrays() const { return arrays; }
  // Every object seen, the one still present included.
  std::uint64_t Objects() const { return objects; }
  // The newest objects, oldest first, at most the capacity given.
  std::size_t ObjectsHeld() const { return objectsHeld; }
  const ObjectRecord& Object(std::size_t i) const;
  // Light-to-dark transitions of beam k (0-based).
  std::uint32_t Transitions(int k) const { return transitions[static_cast<std::size_t>(k)]; }
  // Measure 1 (field 0) or 2 (field 1).
  const MeasureStats& Measure(int field) const { return measures[static_cast<std::size_t>(field)]; }

 private:
  void Start(TimePoint at);
  ObjectRecord& Newest();
  void CountTransitions(const PackedBeams& beams);

  std::vector<ObjectRecord> objectRing;
  std::size_t objectNext = 0;
  std::size_t objectsHeld = 0;
  std::uint64_t objects = 0;
  std::uint64_t arrays = 0;
  std::array<std::uint32_t, kMaxBeams> transitions{};
  std::array<MeasureStats, 2> measures{};
  PackedBeams previous;
  bool started = false;
  bool hasPrevious = false;
  TimePoint since{};
};

}  // namespace qx4
