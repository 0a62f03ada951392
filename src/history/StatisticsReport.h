// The statistics as text: the lines qx4ctl prints, and the CSV file with one
// line per object.
#pragma once

#include <ostream>

#include "history/ScanStatistics.h"

namespace qx4 {

// "arrays N", "objects N", then "object K: start T s, duration D s, beams LOW-HIGH"
// for each object held, K counting from 1 and T from the first message counted.
void PrintStatistics(std::ostream& out, const ScanStatistics& statistics);

// A header line, then per object held: number, start (from `origin`) and
// duration in seconds, lowest and highest beam, and whether it was there at
// the start or still is.
void WriteObjectCsv(std::ostream& out, const ScanStatistics& statistics,
                    ScanStatistics::TimePoint origin);

// Seconds from `since` to `t`.
double SecondsBetween(ScanStatistics::TimePoint since, ScanStatistics::TimePoint t);

}  // namespace qx4
