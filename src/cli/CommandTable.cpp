/*
 * Holds the tables that drive qx4ctl: the parser accepts only the commands and options listed
 * here, the help is printed from the same rows, and each row carries the function to run. Many
 * numbers and choices in the help texts are built from the constants and name lists that the
 * commands check against, so the two change together. Both tables are built on first use and stay
 * unchanged until the program ends, so pointers into them can be kept.
 */
#include "cli/CommandTable.h"

#include "cli/ClientCommands.h"
#include "cli/CtlArguments.h"
#include "cli/HistoryCommands.h"
#include "cli/RecordText.h"
#include "host/HostSequences.h"
#include "record/ConfigRecordRules.h"

namespace qx4::cli {

namespace {

// Gives NameList a bar for both separators, so that the names match the handwritten `0|1`
// placeholders.
std::string Choices(std::span<const std::string_view> names) {
  return NameList(names, "|", "|");
}

// Asks the same function that --default uses, so the bytes in the help are the ones that option
// starts from.
std::string DefaultRecordText() {
  ConfigRecord record{};
  SetDefaultConfiguration(record);
  return HexBytes(record.data(), kConfigRecordSize);
}

// Shared by the --force texts of write-config and load, which name the same limit.
std::string ScanCycleLimitText() {
  return std::to_string(HostSequences::kScanCycleLimitMs) + " ms";
}

}  // namespace

// The parser searches these before a command's own options, so a command option of the same name
// would never be found. An empty placeholder marks a flag; any other text there makes the parser
// demand a value.
const std::vector<OptionDef>& GlobalOptions() {
  static const std::vector<OptionDef> options{
      {"host", "ADDRESS",
       "adapter address or host name (default " + std::string(CtlArguments::kDefaultHost) + ")"},
      {"port", "PORT",
       "adapter TCP port (default " + std::to_string(CtlArguments::kDefaultPort) + ")"},
      {"help", "", "show this help (also -h)"},
      {"version", "", "print the version"},
  };
  return options;
}

// An option's name must equal the string its function passes to Has or Value: a misspelt row is
// accepted by the parser and then ignored by the command. Operand text that is not empty means
// exactly one operand. The vector must not change once built, because parsed arguments keep a
// pointer to their row.
const std::vector<CommandDef>& CtlCommands() {
  static const std::vector<CommandDef> commands{
      {"identify",
       "",
       "connect, identify the curtain and print its model and record",
       {},
       Identify},
      {"watch",
       "",
       "print the beams or measures each time they change, until interrupted",
       {{"count", "N", "stop after N lines"}},
       Watch},
      {"read-config", "", "read and print the remote configuration record", {}, ReadConfig},
      {"write-config",
       "",
       "change the remote configuration record; unnamed fields keep the curtain's values",
       {{"raw", "BYTES",
         "the " + std::to_string(kConfigRecordSize) + " record bytes in hexadecimal, e.g. \"" +
             DefaultRecordText() + "\""},
        {"default", "", "start from the default record (" + DefaultRecordText() + ")"},
        {"software", "0|1", "software transmission enable"},
        {"hardware", "0|1", "hardware transmission enable"},
        {"stop-toggle", "0|1", "stop toggle"},
        {"output-hold", "0|1", "output hold"},
        {"short-protocol", "0|1", "short protocol"},
        {"baud", "RATE", BaudRateList()},
        {"measure1", "NAME|INDEX",
         "measure 1, e.g. \"" + std::string(kMeasureTexts[kMeasureTopBeamDark]) + "\" or " +
             std::to_string(kMeasureTopBeamDark)},
        {"measure2", "NAME|INDEX", "measure 2; \"\" or 0 for none"},
        {"sending-mode", "MODE", NameList(kSendingModeNames)},
        {"transmission", Choices(kTransmissionNames), "transmission encoding"},
        {"detection", Choices(kDetectionNames), "detection"},
        {"teachin-mode", Choices(kTeachInModeNames), "TEACH-IN mode"},
        {"output-mode", Choices(kOutputModeNames), "normally open or normally closed output"},
        {"output-delayed", "0|1", "output delayed"},
        {"delay", "MS",
         "output delay, " + std::to_string(RemoteProgFields::kMinDelay) + " to " +
             std::to_string(RemoteProgFields::kMaxDelay) + " ms"},
        {"force", "", "write even when the scan cycle exceeds " + ScanCycleLimitText()}},
       WriteConfig},
      {"read-teachin", "", "read and print the TEACH-IN mask and its sections", {}, ReadTeachIn},
      {"write-teachin",
       "",
       "write the TEACH-IN mask",
       {{"raw", "BYTES", "the mask bytes in hexadecimal (as many as read-teachin prints)"},
        {"sections", "RANGES", "beams inside sections, 1-based, e.g. \"1-10,40-52\""},
        {"clear", "", "no sections at all"}},
       WriteTeachIn},
      {"request",
       "",
       "ask for one data message (curtain in remote mode, sending on request) and print it",
       {},
       Request},
      {"save", "FILE", "read record and TEACH-IN mask and save them as FILE.QX4", {}, Save},
      {"load",
       "FILE",
       "load FILE.QX4 and upload its record and TEACH-IN mask",
       {{"force", "", "upload even when the scan cycle exceeds " + ScanCycleLimitText()}},
       Load},
      {"discover",
       "",
       "ask the adapters on the network to answer and print the address of each",
       {{"wait", "SECONDS",
         "how long to take answers (default " + std::to_string(kDiscoverWaitMs / 1000) + ")"}},
       Discover},
      {"history",
       "",
       "record the live beam arrays and write them as a data image (PNG)",
       {{"seconds", "S", "how long to record"},
        {"png", "FILE", "the image: a row per beam, beam 1 at the bottom, a column per array"}},
       History},
      {"stats",
       "",
       "record the live data and print the arrays and the objects seen",
       {{"seconds", "S", "how long to record"}},
       Stats},
  };
  return commands;
}

// Compares whole names, so `read` finds neither read-config nor read-teachin. An unknown name
// gives nullptr, which Parse turns into its error.
const CommandDef* FindCommand(std::string_view name) {
  for (const CommandDef& c : CtlCommands()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

}  // namespace qx4::cli
