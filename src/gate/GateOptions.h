// Everything qx4gate is told on its command line and in its configuration file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qx4::gate {

// One adapter: its name (a topic level of its own) and where it listens.
struct AdapterAddress {
  std::string name;
  std::string host;
  int port = 0;
};

struct Endpoint {
  std::string host;
  int port = 0;
};

struct GateOptions {
  std::vector<AdapterAddress> adapters;  // unit ids 1, 2, ... in this order
  std::optional<Endpoint> mqtt;
  std::string credentialsFile;  // empty: the environment, or none
  std::string caFile;           // empty: no TLS
  std::string gateId;           // the ID of qx4/gate/ID/status
  double maxRate = 0;           // live messages per second and adapter; 0: all of them
  std::optional<Endpoint> modbus;
  bool verbose = false;
  bool help = false;
  bool version = false;
};

}  // namespace qx4::gate
