/*
 * Formats the object records held in the statistics, oldest first, as readable lines or as CSV.
 * Both writers number objects by their place among all those counted, so a number stays with its
 * object after older records are overwritten.
 */
#include "history/StatisticsReport.h"

#include <chrono>
#include <cstdio>

namespace qx4 {

namespace {

// The number of the first object held: older ones gave way to newer ones.
std::uint64_t FirstNumber(const ScanStatistics& s) {
  // With 10 objects counted and 4 held, the first held is number 7.
  return s.Objects() - s.ObjectsHeld() + 1;
}

}  // namespace

double SecondsBetween(ScanStatistics::TimePoint since, ScanStatistics::TimePoint t) {
  return std::chrono::duration<double>(t - since).count();
}

// Start times run from the first message counted, so they begin afresh after a statistics reset.
void PrintStatistics(std::ostream& out, const ScanStatistics& s) {
  out << "arrays " << s.Arrays() << '\n' << "objects " << s.Objects() << '\n';
  for (std::size_t i = 0; i < s.ObjectsHeld(); ++i) {
    const ScanStatistics::ObjectRecord& o = s.Object(i);
    char line[128];
    std::snprintf(line, sizeof line, "object %llu: start %.3f s, duration %.3f s, beams %d-%d\n",
                  static_cast<unsigned long long>(FirstNumber(s) + i),
                  SecondsBetween(s.Since(), o.start), SecondsBetween(o.start, o.end), o.lowestBeam,
                  o.highestBeam);
    out << line;
  }
}

// The caller chooses the zero of the start times, which may lie before the counting began. For an
// ongoing object the duration reaches only to its latest array.
void WriteObjectCsv(std::ostream& out, const ScanStatistics& s, ScanStatistics::TimePoint origin) {
  out << "object,start_s,duration_s,lowest_beam,highest_beam,present_at_start,ongoing\n";
  for (std::size_t i = 0; i < s.ObjectsHeld(); ++i) {
    const ScanStatistics::ObjectRecord& o = s.Object(i);
    char line[160];
    std::snprintf(line, sizeof line, "%llu,%.3f,%.3f,%d,%d,%d,%d\n",
                  static_cast<unsigned long long>(FirstNumber(s) + i),
                  SecondsBetween(origin, o.start), SecondsBetween(o.start, o.end), o.lowestBeam,
                  o.highestBeam, o.presentAtStart ? 1 : 0, o.ongoing ? 1 : 0);
    out << line;
  }
}

}  // namespace qx4
