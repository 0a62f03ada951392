// The exit codes of qx4gate (listed by --help and in the README).
#pragma once

namespace qx4::gate {

enum GateExitCode : int {
  GateExitOk = 0,       // ended by SIGTERM or SIGINT, after closing every link
  GateExitUsage = 2,    // bad command line, configuration file or credentials
  GateExitService = 3,  // the Modbus port could not be opened, or the MQTT client not set up
};

}  // namespace qx4::gate
