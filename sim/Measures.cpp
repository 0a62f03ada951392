/*
 * Computes one number from a beam vector, chosen by measure index. Each helper takes the wanted
 * kind as dark, so one function serves an even index and the odd one after it. For beams light,
 * dark, dark, light, dark from the bottom, the dark results are top 5, bottom 2, total 3, longest
 * run 2 and transitions 2.
 */
#include "sim/Measures.h"

#include <algorithm>

namespace qx4sim {
namespace {

int Top(const Beams& beams, bool dark) {
  for (std::size_t k = beams.size(); k > 0; --k) {
    if (beams[k - 1] == dark) return static_cast<int>(k);
  }
  return 0;
}

int Bottom(const Beams& beams, bool dark) {
  for (std::size_t k = 0; k < beams.size(); ++k) {
    if (beams[k] == dark) return static_cast<int>(k + 1);
  }
  return 0;
}

int Total(const Beams& beams, bool dark) {
  return static_cast<int>(std::count(beams.begin(), beams.end(), dark));
}

int LongestRun(const Beams& beams, bool dark) {
  int best = 0;
  int run = 0;
  for (bool b : beams) {
    run = b == dark ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

int Transitions(const Beams& beams, bool dark) {
  int count = 0;
  // Starts at the second beam: the lowest one has no neighbour below and never counts as a
  // transition.
  for (std::size_t k = 1; k < beams.size(); ++k) {
    if (beams[k] == dark && beams[k - 1] != dark) ++count;
  }
  return count;
}

}  // namespace

int ComputeMeasure(int index, const Beams& beams) {
  const bool dark = index % 2 == 0;  // even indexes are the dark measures
  switch (index) {
    case 2:
    case 3:
      return Top(beams, dark);
    case 4:
    case 5:
      return Bottom(beams, dark);
    case 6:
    case 7:
      // Integer division rounds down: top 5 and bottom 2 give 3.
      return (Top(beams, dark) + Bottom(beams, dark)) / 2;
    case 8:
    case 9:
      return Total(beams, dark);
    case 10:
    case 11:
      return LongestRun(beams, dark);
    case 12:
    case 13:
      return Transitions(beams, dark);
    default:
      return 0;
  }
}

}  // namespace qx4sim
