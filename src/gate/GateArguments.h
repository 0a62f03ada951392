// The command line of qx4gate, with the adapter list of --config read in.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gate/GateOptions.h"

namespace qx4::gate {

class GateArguments {
 public:
  // Options checked and complete; nullopt with a message in `error`. `hostName`
  // is the gate's ID when --id is not given.
  static std::optional<GateOptions> Parse(const std::vector<std::string>& args,
                                          const std::string& hostName, std::string& error);
  static void PrintHelp(std::ostream& out);
};

}  // namespace qx4::gate
