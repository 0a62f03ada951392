// Names that go into MQTT topics: one level each, so a name can add no level
// and no wildcard to the topics it is part of.
#pragma once

#include <string_view>

namespace qx4::gate {

inline constexpr std::size_t kMaxNameLength = 64;

// Letters, digits, '-' and '_', 1 to kMaxNameLength of them.
bool IsTopicLevel(std::string_view name);

}  // namespace qx4::gate
