#include "cli/CtlArguments.h"

#include "cli/RecordText.h"

namespace qx4::cli {

namespace {

const std::vector<OptionDef>& GlobalOptions() {
  static const std::vector<OptionDef> options{
      {"host", "ADDRESS", "adapter address or host name (default 127.0.0.1)"},
      {"port", "PORT", "adapter TCP port (default 36910)"},
      {"help", "", "show this help (also -h)"},
      {"version", "", "print the version"},
  };
  return options;
}

const OptionDef* FindOption(const std::vector<OptionDef>& options, std::string_view name) {
  for (const OptionDef& o : options) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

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

const std::vector<CommandDef>& CtlCommands() {
  static const std::vector<CommandDef> commands{
      {"identify", "", "connect, identify the curtain and print its model and record", {}},
      {"watch",
       "",
       "print the beams or measures each time they change, until interrupted",
       {{"count", "N", "stop after N lines"}}},
      {"read-config", "", "read and print the remote configuration record", {}},
      {"write-config",
       "",
       "change the remote configuration record; unnamed fields keep the curtain's values",
       {{"raw", "BYTES", "the 7 record bytes in hexadecimal, e.g. \"01 03 01 00 00 00 64\""},
        {"default", "", "start from the default record (01 03 01 00 00 00 64)"},
        {"software", "0|1", "software transmission enable"},
        {"hardware", "0|1", "hardware transmission enable"},
        {"stop-toggle", "0|1", "stop toggle"},
        {"output-hold", "0|1", "output hold"},
        {"short-protocol", "0|1", "short protocol"},
        {"baud", "RATE", BaudRateList()},
        {"measure1", "NAME|INDEX", "measure 1, e.g. \"Top Beam Dark\" or 2"},
        {"measure2", "NAME|INDEX", "measure 2; \"\" or 0 for none"},
        {"sending-mode", "MODE", "cyclical, dig-change, ana-change or request"},
        {"transmission", "binary|ascii", "transmission encoding"},
        {"detection", "normal|teach-in", "detection"},
        {"teachin-mode", "absolute|relative", "TEACH-IN mode"},
        {"output-mode", "open|closed", "normally open or normally closed output"},
        {"output-delayed", "0|1", "output delayed"},
        {"delay", "MS", "output delay, 0 to 200 ms"},
        {"force", "", "write even when the scan cycle exceeds 20 ms"}}},
      {"read-teachin", "", "read and print the TEACH-IN mask and its sections", {}},
      {"write-teachin",
       "",
       "write the TEACH-IN mask",
       {{"raw", "BYTES", "the mask bytes in hexadecimal (as many as read-teachin prints)"},
        {"sections", "RANGES", "beams inside sections, 1-based, e.g. \"1-10,40-52\""},
        {"clear", "", "no sections at all"}}},
      {"request",
       "",
       "ask for one data message (curtain in remote mode, sending on request) and print it",
       {}},
      {"save", "FILE", "read record and TEACH-IN mask and save them as FILE.QX4", {}},
      {"load",
       "FILE",
       "load FILE.QX4 and upload its record and TEACH-IN mask",
       {{"force", "", "upload even when the scan cycle exceeds 20 ms"}}},
      {"discover",
       "",
       "ask the adapters on the network to answer and print the address of each",
       {{"wait", "SECONDS", "how long to take answers (default 2)"}}},
      {"history",
       "",
       "record the live beam arrays and write them as a data image (PNG)",
       {{"seconds", "S", "how long to record"},
        {"png", "FILE", "the image: a row per beam, beam 1 at the bottom, a column per array"}}},
      {"stats",
       "",
       "record the live data and print the arrays and the objects seen",
       {{"seconds", "S", "how long to record"}}},
  };
  return commands;
}

const CommandDef* FindCommand(std::string_view name) {
  for (const CommandDef& c : CtlCommands()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

std::optional<CtlArguments> CtlArguments::Parse(const std::vector<std::string>& args,
                                                std::string& error) {
  CtlArguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The one short option, as every program takes it.
    const std::string& arg = args[i] == "-h" ? std::string("--help") : args[i];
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
  if (parsed.help || parsed.version) return parsed;
  if (parsed.command == nullptr) {
    error = "no command given";
    return std::nullopt;
  }
  const std::size_t wanted = parsed.command->operands.empty() ? 0 : 1;
  if (parsed.operands.size() != wanted) {
    error =
        std::string(parsed.command->name) +
        (wanted == 0 ? " takes no operands" : " needs " + std::string(parsed.command->operands));
    return std::nullopt;
  }
  return parsed;
}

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
      for (std::size_t i = left.size(); i < 22; ++i) out << ' ';
      out << c.summary << '\n';
    }
    out << "\nOptions:\n";
    PrintOptions(out, GlobalOptions());
    out << "\n'qx4ctl COMMAND --help' shows the options of a command.\n"
           "Exit codes: 0 done, 2 usage, 3 no connection, 4 no reply, 5 file, 6 refused.\n";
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

std::optional<std::string> CtlArguments::Value(std::string_view option) const {
  std::optional<std::string> found;
  for (const auto& [name, value] : options) {
    if (name == option) found = value;  // the last one counts
  }
  return found;
}

}  // namespace qx4::cli
