/*
 * Turns the argument list into one checked GateOptions, or into a message for the user. Most
 * values are first gathered as plain text and interpreted only after the whole list has been read,
 * because some depend on others: the broker's default port depends on whether a CA file was given,
 * and adapters of the configuration file come before those of --adapter wherever the options
 * stood. The first fault found ends the parsing, so one message is reported at a time.
 */
#include "gate/GateArguments.h"

#include <charconv>
#include <fstream>

#include "gate/AdapterList.h"
#include "gate/TopicLevel.h"

namespace qx4::gate {

namespace {

constexpr int kMqttPort = 1883;
constexpr int kMqttTlsPort = 8883;
constexpr int kModbusPort = 502;
// The message for a bad --max-rate spells this limit out, so the two change together.
constexpr double kMaxRateLimit = 10000;
// A configuration file is a short list: a bigger one is a mistake.
constexpr std::streamsize kMaxConfigBytes = 1 << 20;

// Gives the message on failure and nullopt on success, the reverse of Parse, so a caller's `if
// (const auto e = ...)` is the error path.
std::optional<std::string> ReadConfig(const std::string& path, std::vector<AdapterAddress>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read the configuration file " + path;
  // Room for one byte beyond the limit makes an oversized file show itself: 1048576 bytes pass,
  // while 1048577 or more fill the buffer and are refused without reading the rest.
  std::string content(static_cast<std::size_t>(kMaxConfigBytes) + 1, '\0');
  in.read(content.data(), kMaxConfigBytes + 1);
  // A file shorter than the buffer ends the read with the eof and fail bits set, which is the
  // normal case here; only bad() means a real read error.
  if (in.bad()) return "cannot read the configuration file " + path;
  content.resize(static_cast<std::size_t>(in.gcount()));
  if (static_cast<std::streamsize>(content.size()) > kMaxConfigBytes) {
    return "the configuration file " + path + " is larger than 1 MiB";
  }
  return ParseAdapterList(content, path, out);
}

}  // namespace

std::optional<GateOptions> GateArguments::Parse(const std::vector<std::string>& args,
                                                const std::string& hostName, std::string& error) {
  GateOptions o;
  std::vector<std::string> adapterTexts;
  std::string configFile;
  std::string mqttText;
  std::string modbusText;
  std::string rateText;
  std::string id;
  // Options that take a value, each with the string it fills. The null field marks --adapter, the
  // one that may be repeated.
  const std::pair<const char*, std::string*> withValue[] = {
      {"--adapter", nullptr},       {"--config", &configFile},
      {"--mqtt", &mqttText},        {"--mqtt-credentials", &o.credentialsFile},
      {"--mqtt-cafile", &o.caFile}, {"--max-rate", &rateText},
      {"--modbus", &modbusText},    {"--id", &id},
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // --help and --version return at once, before any check of completeness, so they work without
    // an adapter or a service. A fault in an argument before them is still reported first.
    if (arg == "--help") {
      o.help = true;
      return o;
    }
    if (arg == "--version") {
      o.version = true;
      return o;
    }
    if (arg == "--verbose") {
      o.verbose = true;
      continue;
    }
    bool known = false;
    // `arg` stays bound to the option's own element when `i` moves on to the value, so the
    // remaining names are still compared with the option and none matches again.
    for (const auto& [name, field] : withValue) {
      if (arg != name) continue;
      known = true;
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      // The next argument is taken as the value whatever it looks like: in "--id --verbose" the ID
      // is "--verbose" and the verbose switch stays off.
      const std::string& value = args[++i];
      if (!field) {
        adapterTexts.push_back(value);
      } else if (!field->empty()) {
        // A field that is not empty doubles as the mark that its option was seen. This works only
        // because empty values are refused below.
        error = arg + " is given twice";
        return std::nullopt;
      } else if (value.empty()) {
        error = arg + " needs a value";
        return std::nullopt;
      } else {
        *field = value;
      }
    }
    if (!known) {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }

  // The file's adapters go in before those of --adapter, since the position in the list fixes the
  // unit id: with two in the file, the first --adapter becomes unit 3.
  if (!configFile.empty()) {
    if (const auto e = ReadConfig(configFile, o.adapters)) {
      error = *e;
      return std::nullopt;
    }
  }
  for (const std::string& text : adapterTexts) {
    AdapterAddress a;
    if (const auto e = ParseAdapter(text, a)) {
      error = "--adapter: " + *e;
      return std::nullopt;
    }
    o.adapters.push_back(a);
  }
  if (o.adapters.empty()) {
    error = "no adapter: give --adapter NAME=HOST[:PORT] or --config FILE";
    return std::nullopt;
  }
  // Names are compared across both sources, each pair once. Two adapters of one name would publish
  // to the same topics.
  for (std::size_t i = 0; i < o.adapters.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (o.adapters[i].name == o.adapters[j].name) {
        error = "adapter name '" + o.adapters[i].name + "' is given twice";
        return std::nullopt;
      }
    }
  }

  if (!mqttText.empty()) {
    // The CA file is what selects TLS, so it also moves the default port from 1883 to 8883; a port
    // in the text is meant to override either.
    o.mqtt = ParseEndpoint(mqttText, o.caFile.empty() ? kMqttPort : kMqttTlsPort);
    if (!o.mqtt) {
      error = "--mqtt expects HOST[:PORT] with a port 1 to 65535, not '" + mqttText + "'";
      return std::nullopt;
    }
  } else if (!o.credentialsFile.empty() || !o.caFile.empty()) {
    // Without a broker these files would have no effect, so giving them alone is refused instead
    // of ignored.
    error = "--mqtt-credentials and --mqtt-cafile need --mqtt";
    return std::nullopt;
  }
  if (!modbusText.empty()) {
    // A bare number is the port on the default address.
    const bool portOnly = modbusText.find(':') == std::string::npos;
    o.modbus = ParseEndpoint(portOnly ? "127.0.0.1:" + modbusText : modbusText, kModbusPort);
    if (!o.modbus) {
      error = "--modbus expects [ADDRESS:]PORT with a port 1 to 65535, not '" + modbusText + "'";
      return std::nullopt;
    }
  }
  if (!o.mqtt && !o.modbus) {
    error = "nothing to serve: give --mqtt, --modbus or both";
    return std::nullopt;
  }

  if (!rateText.empty()) {
    // The whole text must be used up: "12.5" passes, while "10Hz" stops at the 'H' and is refused.
    // Without --max-rate this block is skipped and maxRate keeps its 0, no limit.
    double rate = 0;
    const auto [end, ec] =
        std::from_chars(rateText.data(), rateText.data() + rateText.size(), rate);
    // Written so that "nan" fails it too.
    if (ec != std::errc() || end != rateText.data() + rateText.size() ||
        !(rate >= 0 && rate <= kMaxRateLimit)) {
      error = "--max-rate expects messages per second, 0 to 10000 (0: no limit)";
      return std::nullopt;
    }
    o.maxRate = rate;
  }

  // The host name has to pass the same check as a given ID, as it becomes a topic level too; only
  // the message differs, pointing to --id when the host name was the one refused.
  o.gateId = id.empty() ? hostName : id;
  if (!IsTopicLevel(o.gateId)) {
    error = id.empty()
                ? "the host name '" + hostName + "' cannot be the gate's ID; give --id"
                : "--id: 1 to " + std::to_string(kMaxNameLength) + " letters, digits, '-' or '_'";
    return std::nullopt;
  }
  return o;
}

void GateArguments::PrintHelp(std::ostream& out) {
  // The text is printed as it stands, so ports and limits in it are not tied to the constants
  // above and have to be changed by hand along with them.
  out << R"(Usage: qx4gate (--adapter NAME=HOST[:PORT] ... | --config FILE) [OPTIONS]
Carries the live data of QX4 curtains behind their QX4LAN adapters to MQTT and Modbus TCP.
It only watches: it never configures a curtain, and nothing it receives is sent to one.

Adapters (unit ids 1, 2, ... in the order given, the file's first):
  --adapter NAME=HOST[:PORT]   an adapter (port 36910 unless given); NAME is 1 to 64
                               letters, digits, '-' or '_'; repeat for more
  --config FILE                adapters from FILE: one NAME=HOST[:PORT] a line, '#' comments

MQTT (3.1.1):
  --mqtt HOST[:PORT]           broker (port 1883, or 8883 with --mqtt-cafile)
  --mqtt-credentials FILE      user name on the first line, password on the second; the
                               file must not be readable by others. Without it the user
                               name and password come from QX4GATE_MQTT_USERNAME and
                               QX4GATE_MQTT_PASSWORD, if set
  --mqtt-cafile FILE           use TLS, trusting the certificate authorities in FILE
  --id ID                      the gate's ID in qx4/gate/ID/status (default: host name)
  --max-rate HZ                at most HZ measures and HZ beams messages per second and
                               adapter; the latest is sent when its turn comes (default 0:
                               every message)

Modbus TCP (read-only):
  --modbus [ADDRESS:]PORT      serve on PORT (address 127.0.0.1 unless given)

Other:
  --verbose                    log every attempt and every broker and client event
  --help                       this text
  --version                    the version

Exit codes: 0 ended by SIGTERM or SIGINT, 2 bad command line, configuration file or
credentials, 3 the Modbus port could not be opened or the MQTT client not set up.
)";
}

}  // namespace qx4::gate
