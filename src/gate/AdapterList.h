// The adapters of a gate, as "NAME=HOST[:PORT]" on the command line or one a
// line in a configuration file ('#' starts a comment; blank lines are skipped).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gate/GateOptions.h"

namespace qx4::gate {

// "HOST[:PORT]" with `defaultPort` when none is given; nullopt for a host
// that is no IPv4 address or host name, or a port outside 1 to 65535.
std::optional<Endpoint> ParseEndpoint(std::string_view text, int defaultPort);

// One "NAME=HOST[:PORT]"; a message on error.
std::optional<std::string> ParseAdapter(std::string_view text, AdapterAddress& out);

// Appends the adapters listed in `content`; a message naming the line on error.
std::optional<std::string> ParseAdapterList(std::string_view content, const std::string& fileName,
                                            std::vector<AdapterAddress>& out);

}  // namespace qx4::gate
