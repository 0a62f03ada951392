#include "gate/TopicLevel.h"

#include <algorithm>

namespace qx4::gate {

bool IsTopicLevel(std::string_view name) {
  // A plain set, rather than all but '/', '+' and '#': no NUL, no space, no
  // character that a shell, a log or a PLC tag would treat specially.
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  };
  return !name.empty() && name.size() <= kMaxNameLength &&
         std::all_of(name.begin(), name.end(), allowed);
}

}  // namespace qx4::gate
