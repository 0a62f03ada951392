/*
 * Updates running totals as each message arrives, so no earlier message has to be read again. Each
 * array is compared with the one before it: beams that turned dark are counted, and the change
 * between no dark beam and some opens, extends or closes an object record. Records live in a ring
 * where the newest replaces the oldest, while the object total keeps counting.
 */
#include "history/ScanStatistics.h"

#include <algorithm>
#include <bit>

namespace qx4 {

ScanStatistics::ScanStatistics(std::size_t objectCapacity)
    : objectRing(std::max<std::size_t>(objectCapacity, 1)) {}

void ScanStatistics::Reset() {
  objectNext = objectsHeld = 0;
  objects = arrays = 0;
  transitions.fill(0);
  measures = {};
  previous = {};
  started = hasPrevious = false;
  since = {};
}

void ScanStatistics::Start(TimePoint at) {
  if (started) return;
  started = true;
  since = at;
}

const ScanStatistics::ObjectRecord& ScanStatistics::Object(std::size_t i) const {
  const std::size_t capacity = objectRing.size();
  return objectRing[(objectNext + capacity - objectsHeld + i) % capacity];
}

ScanStatistics::ObjectRecord& ScanStatistics::Newest() {
  // Valid only once an object is recorded; AddArray calls it only when the previous array was
  // dark, which implies one.
  return objectRing[(objectNext + objectRing.size() - 1) % objectRing.size()];
}

void ScanStatistics::CountTransitions(const PackedBeams& beams) {
  for (std::size_t w = 0; w < beams.words.size(); ++w) {
    // Dark now and clear before: 0110 after 0010 leaves 0100, a transition of beam 2.
    std::uint64_t risen = beams.words[w] & ~previous.words[w];
    while (risen != 0) {
      const int bit = std::countr_zero(risen);
      const auto k = w * PackedBeams::kWordBits + static_cast<std::size_t>(bit);
      if (k < transitions.size()) ++transitions[k];
      // Clears the lowest set bit, so the loop runs once per transition.
      risen &= risen - 1;
    }
  }
}

void ScanStatistics::AddArray(TimePoint at, const PackedBeams& beams) {
  Start(at);
  ++arrays;
  const bool wasDark = hasPrevious && previous.AnyDark();
  if (hasPrevious) CountTransitions(beams);
  const bool dark = beams.AnyDark();

  if (dark && !wasDark) {
    ObjectRecord& o = objectRing[objectNext];
    // Beam numbers turn 1-based here. An object in the very first array has no known beginning,
    // hence the present-at-start mark.
    o = {at, at, beams.LowestDark() + 1, beams.HighestDark() + 1, !hasPrevious, true};
    objectNext = (objectNext + 1) % objectRing.size();
    objectsHeld = std::min(objectsHeld + 1, objectRing.size());
    ++objects;
  } else if (dark) {
    ObjectRecord& o = Newest();
    o.end = at;
    o.lowestBeam = std::min(o.lowestBeam, beams.LowestDark() + 1);
    o.highestBeam = std::max(o.highestBeam, beams.HighestDark() + 1);
  } else if (wasDark) {
    ObjectRecord& o = Newest();
    // The first clear array ends the object, so even one seen in a single array gets a duration up
    // to the next arrival.
    o.end = at;
    o.ongoing = false;
  }
  previous = beams;
  hasPrevious = true;
}

void ScanStatistics::AddMeasures(TimePoint at, int value1, int value2, int count) {
  Start(at);
  const int values[] = {value1, value2};
  for (int field = 0; field < count && field < 2; ++field) {
    MeasureStats& m = measures[static_cast<std::size_t>(field)];
    const int v = values[field];
    // The first value replaces the initial 0, which would otherwise pass for a measured minimum.
    m.minimum = m.count == 0 ? v : std::min(m.minimum, v);
    m.maximum = m.count == 0 ? v : std::max(m.maximum, v);
    m.sum += v;
    ++m.count;
  }
}

}  // namespace qx4
