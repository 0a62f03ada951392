// The measures the simulated curtain computes, one table per beam pattern.
#include <gtest/gtest.h>

#include <string>

#include "sim/Measures.h"

namespace qx4sim {
namespace {

// '#' dark, '.' light; the first character is beam 1, at the bottom.
Beams Pattern(const std::string& text) {
  Beams beams;
  for (char c : text) beams.push_back(c == '#');
  return beams;
}

struct Case {
  const char* pattern;
  int values[12];  // indexes 2 to 13
};

TEST(Measures, TablesOfPatterns) {
  const Case cases[] = {
      //               TD TL BD BL MD ML ToD ToL CD CL TrD TrL
      {"..##.#...#", {10, 9, 3, 1, 6, 5, 4, 6, 2, 3, 3, 2}},
      {".....", {0, 5, 0, 1, 0, 3, 0, 5, 0, 5, 0, 0}},
      {"#####", {5, 0, 1, 0, 3, 0, 5, 0, 5, 0, 0, 0}},
      {"#...#", {5, 4, 1, 2, 3, 3, 2, 3, 1, 3, 1, 1}},
      {"#", {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const Beams beams = Pattern(c.pattern);
    for (int index = 2; index <= 13; ++index) {
      EXPECT_EQ(ComputeMeasure(index, beams), c.values[index - 2])
          << c.pattern << " measure " << index;
    }
  }
}

TEST(Measures, IndexesWithoutAComputedValueGiveZero) {
  const Beams beams = Pattern("##..");
  for (int index : {-1, 0, 1, 14, 255}) EXPECT_EQ(ComputeMeasure(index, beams), 0) << index;
}

}  // namespace
}  // namespace qx4sim
