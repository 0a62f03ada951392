// The command line of qx4ctl: global options, one subcommand with its options
// and operands (CommandTable.h), and the help text of each subcommand.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/CommandTable.h"
#include "link/LinkProtocol.h"

namespace qx4::cli {

class CtlArguments {
 public:
  static constexpr std::string_view kDefaultHost = "127.0.0.1";
  static constexpr int kDefaultPort = link::kDefaultAdapterPort;

  // Parses the arguments after the program name; none and a message on error.
  static std::optional<CtlArguments> Parse(const std::vector<std::string>& args,
                                           std::string& error);

  // The general help, or the help of one subcommand.
  static void PrintHelp(std::ostream& out, const CommandDef* command);

  std::optional<std::string> Value(std::string_view option) const;
  bool Has(std::string_view option) const { return Value(option).has_value(); }

  std::string host{kDefaultHost};
  int port = kDefaultPort;
  bool help = false;
  bool version = false;
  const CommandDef* command = nullptr;
  std::vector<std::string> operands;
  // In command-line order; flags have an empty value.
  std::vector<std::pair<std::string, std::string>> options;
};

}  // namespace qx4::cli
