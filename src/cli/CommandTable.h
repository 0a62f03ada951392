// qx4ctl's commands, one row each: name, operands, summary, options and the
// function that runs it. The help is printed from these rows.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ExitCode.h"

namespace qx4::cli {

class CtlArguments;
class CtlClient;

using Runner = ExitCode (*)(CtlClient&, const CtlArguments&, std::ostream&);

struct OptionDef {
  std::string_view name;  // without the leading "--"
  std::string value;      // placeholder of its value; empty for a flag
  std::string help;
};

struct CommandDef {
  std::string_view name;
  std::string_view operands;  // e.g. "FILE"; empty when none
  std::string summary;
  std::vector<OptionDef> options;
  Runner run;
};

// The options that every command takes.
const std::vector<OptionDef>& GlobalOptions();
const std::vector<CommandDef>& CtlCommands();
const CommandDef* FindCommand(std::string_view name);

}  // namespace qx4::cli
