/*
 * Turns the command line into a command row, its operands and its options, and prints the help
 * from the same tables. Parse makes one pass from left to right, then checks that there is a
 * command with the right number of operands. Options of a command are stored as text for the
 * command to interpret through Value; only the global ones are evaluated here.
 */
#include "cli/CtlArguments.h"

#include "cli/RecordText.h"

namespace qx4::cli {

namespace {

// Returns a pointer into the given vector, which must outlive it; the option tables do, as they
// are static.
const OptionDef* FindOption(const std::vector<OptionDef>& options, std::string_view name) {
  for (const OptionDef& o : options) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

// Pads the left part to 36 characters: `  --port PORT` has 13 and gets 23 spaces. From 36 on no
// gap would be left, so the help moves to the next line, indented to the same column.
void PrintOptions(std::ostream& out, const std::vector<OptionDef>& options) {
  for (const OptionDef& o : options) {
    std::string left = "  --" + std::string(o.name);
    if (!o.value.empty()) left += " " + std::string(o.value);
    out << left;
    for (std::size_t i = left.size(); i < 36; ++i) out << ' ';
    if (left.size() >= 36) out << "\n" << std::string(36, ' ');
    out << o.help << '\n';
  }
}

}  // namespace

// A command's options are known only once the command was read: `watch --count 3` works, `--count
// 3 watch` is an unknown option. Global options may stand on either side.
std::optional<CtlArguments> CtlArguments::Parse(const std::vector<std::string>& args,
                                                std::string& error) {
  CtlArguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The one short option, as every program takes it.
    const std::string& arg = args[i] == "-h" ? std::string("--help") : args[i];
    // Everything else is the command or an operand, including `--` alone and words with a single
    // dash.
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      if (parsed.command == nullptr) {
        parsed.command = FindCommand(arg);
        if (parsed.command == nullptr) {
          error = "unknown command '" + arg + "'";
          return std::nullopt;
        }
      } else {
        parsed.operands.push_back(arg);
      }
      continue;
    }
    std::string name = arg.substr(2);
    std::optional<std::string> inlineValue;
    // Splits at the first equals sign, so the value may contain more of them. `--measure2=` gives
    // an empty value, which is not the same as none.
    if (const std::size_t eq = name.find('='); eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.erase(eq);
    }
    const OptionDef* option = FindOption(GlobalOptions(), name);
    if (option == nullptr && parsed.command != nullptr)
      option = FindOption(parsed.command->options, name);
    if (option == nullptr) {
      error = "unknown option '--" + name + "'";
      return std::nullopt;
    }
    std::string value;
    // The next argument is taken as it stands, even with leading dashes, and skipped by the loop.
    if (!option->value.empty()) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        error = "option '--" + name + "' needs a value";
        return std::nullopt;
      }
    } else if (inlineValue) {
      error = "option '--" + name + "' takes no value";
      return std::nullopt;
    }
    if (name == "help") {
      parsed.help = true;
    } else if (name == "version") {
      parsed.version = true;
    } else if (name == "host") {
      parsed.host = value;
    } else if (name == "port") {
      const std::optional<int> port = ParseInt(value);
      if (!port || *port < 1 || *port > 65535) {
        error = "bad port '" + value + "'";
        return std::nullopt;
      }
      parsed.port = *port;
    } else {
      parsed.options.emplace_back(name, value);
    }
  }
  // Returns before the checks below, so `save --help` works without a FILE and `--help` without a
  // command; `command` may then be null, which PrintHelp accepts.
  if (parsed.help || parsed.version) return parsed;
  if (parsed.command == nullptr) {
    error = "no command given";
    return std::nullopt;
  }
  // The table knows only commands with no operand or with one.
  const std::size_t wanted = parsed.command->operands.empty() ? 0 : 1;
  if (parsed.operands.size() != wanted) {
    error =
        std::string(parsed.command->name) +
        (wanted == 0 ? " takes no operands" : " needs " + std::string(parsed.command->operands));
    return std::nullopt;
  }
  return parsed;
}

// Without a command, lists all commands and the global options; with one, only that command's own
// options.
void CtlArguments::PrintHelp(std::ostream& out, const CommandDef* command) {
  if (command == nullptr) {
    out << "Usage: qx4ctl [--host ADDRESS] [--port PORT] COMMAND [OPTIONS]\n"
           "A command-line client of a QX4 curtain behind its QX4LAN adapter.\n"
           "Configuration commands run inside a configuration session ('D' ... 'E').\n\n"
           "Commands:\n";
    for (const CommandDef& c : CtlCommands()) {
      std::string left = "  " + std::string(c.name);
      if (!c.operands.empty()) left += " " + std::string(c.operands);
      out << left;
      // Fills up to column 22: `  write-teachin` has 15 characters and gets 7 spaces. A name with
      // its operand must stay shorter than that to keep a gap.
      for (std::size_t i = left.size(); i < 22; ++i) out << ' ';
      out << c.summary << '\n';
    }
    out << "\nOptions:\n";
    PrintOptions(out, GlobalOptions());
    out << "\n'qx4ctl COMMAND --help' shows the options of a command.\n"
           "Exit codes:";
    for (const auto& [code, meaning] : kExitCodeMeanings) {
      out << (code == ExitOk ? " " : ", ") << static_cast<int>(code) << ' ' << meaning;
    }
    out << ".\n";
    return;
  }
  out << "Usage: qx4ctl [--host ADDRESS] [--port PORT] " << command->name;
  if (!command->operands.empty()) out << ' ' << command->operands;
  if (!command->options.empty()) out << " [OPTIONS]";
  out << '\n' << command->summary << ".\n";
  if (!command->options.empty()) {
    out << "\nOptions:\n";
    PrintOptions(out, command->options);
  }
}

// nullopt means the option was not given, while a flag that was given yields an empty string.
// Host, port, help and version are never found here, since Parse keeps them in members of their
// own.
std::optional<std::string> CtlArguments::Value(std::string_view option) const {
  std::optional<std::string> found;
  for (const auto& [name, value] : options) {
    if (name == option) found = value;  // the last one counts
  }
  return found;
}

}  // namespace qx4::cli
