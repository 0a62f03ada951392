// The adapter's web page: the simulated curtain's model, record, TEACH-IN mask and live state.
#pragma once

#include <string>

#include "sim/Curtain.h"

namespace qx4sim {

std::string HtmlEscape(const std::string& text);

std::string RenderStatusPage(const Curtain& curtain, const std::string& text, const Beams& beams,
                             bool hostConnected);

}  // namespace qx4sim
