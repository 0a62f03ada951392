// The Qt side's list of texts to translate that do not live in Qt code: the
// core's string table by id, the measure names by record index and the view's
// captions. lupdate reads the marks; translate() with the same context and
// source text finds the translation at run time.
#pragma once

#include <array>

namespace qx4 {

struct MarkedText {
  int id;  // string id, or record index of a measure name
  const char* source;
};

inline constexpr char kStringTableContext[] = "StringTable";
inline constexpr char kMeasureContext[] = "Measures";
inline constexpr char kViewContext[] = "CurtainRenderer";

extern const std::array<MarkedText, 40> kStringTableMarks;
extern const std::array<MarkedText, 13> kMeasureNameMarks;
extern const std::array<const char*, 4> kViewTextMarks;

}  // namespace qx4
