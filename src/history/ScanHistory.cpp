/*
 * Keeps arrays and measures in two independent rings, each described by the slot written next and
 * the number of entries held. Adding overwrites the slot at the write position and moves it on,
 * wrapping at the end. Readers use indices in order of age, which Slot maps to ring positions, and
 * the time searches build on those same accessors.
 */
#include "history/ScanHistory.h"

#include <algorithm>

namespace qx4 {

namespace {

// The ring slot of the i-th oldest of `count` entries, `next` being the slot
// the next entry goes into.
std::size_t Slot(std::size_t i, std::size_t next, std::size_t count, std::size_t capacity) {
  // Capacity is added before the subtraction so that the unsigned value can't wrap below zero. In
  // a full ring of 4 with `next` 1, the oldest entry is (1 + 4 - 4 + 0) % 4 = 1, the slot to be
  // overwritten next.
  return (next + capacity - count + i) % capacity;
}

// Entries are in arrival order, so the first at or after `t` is found by halving.
template <typename Ring, typename Entry>
std::size_t FirstFrom(const Ring& ring, std::size_t count, ScanHistory::TimePoint t,
                      const Entry& (Ring::*entry)(std::size_t) const) {
  // Entries below `low` are older than `t`, those from `high` on are not; the search ends when the
  // two meet.
  std::size_t low = 0;
  std::size_t high = count;
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    if ((ring.*entry)(mid).at < t) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low;
}

}  // namespace

// At least one slot, since the ring arithmetic divides by the size.
ScanHistory::ScanHistory(std::size_t capacity)
    : arrays(std::max<std::size_t>(capacity, 1)), measures(std::max<std::size_t>(capacity, 1)) {}

void ScanHistory::Clear(int beams) {
  // The old entries stay in their slots, but with the counts at zero no valid index reaches them.
  arrayNext = arrayCount = measureNext = measureCount = 0;
  arraysAdded = measuresAdded = 0;
  beamCount = beams;
}

void ScanHistory::AddArray(TimePoint at, const PackedBeams& beams) {
  arrays[arrayNext] = {at, beams};
  arrayNext = (arrayNext + 1) % arrays.size();
  arrayCount = std::min(arrayCount + 1, arrays.size());
  ++arraysAdded;
}

void ScanHistory::AddMeasures(TimePoint at, std::uint16_t value1, std::uint16_t value2, int count) {
  measures[measureNext] = {at, value1, value2, static_cast<std::uint8_t>(count)};
  measureNext = (measureNext + 1) % measures.size();
  measureCount = std::min(measureCount + 1, measures.size());
  ++measuresAdded;
}

const ScanHistory::ArrayEntry& ScanHistory::Array(std::size_t i) const {
  return arrays[Slot(i, arrayNext, arrayCount, arrays.size())];
}

const ScanHistory::MeasureEntry& ScanHistory::Measure(std::size_t i) const {
  return measures[Slot(i, measureNext, measureCount, measures.size())];
}

std::size_t ScanHistory::FirstArrayFrom(TimePoint t) const {
  return FirstFrom(*this, arrayCount, t, &ScanHistory::Array);
}

std::size_t ScanHistory::FirstMeasureFrom(TimePoint t) const {
  return FirstFrom(*this, measureCount, t, &ScanHistory::Measure);
}

std::size_t ScanHistory::RingBytes() const {
  return arrays.capacity() * sizeof(ArrayEntry) + measures.capacity() * sizeof(MeasureEntry);
}

}  // namespace qx4
