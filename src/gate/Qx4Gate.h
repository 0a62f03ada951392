// qx4gate as a whole: the MQTT client, the Modbus server and one link per
// adapter, started in that order and stopped in the reverse one, so that every
// adapter's "offline" still reaches the broker.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gate/AdapterThread.h"
#include "gate/GateFeed.h"
#include "gate/GateLog.h"
#include "gate/GateOptions.h"
#include "gate/ModbusServer.h"
#include "gate/MqttCredentials.h"
#include "gate/MqttPublisher.h"

namespace qx4::gate {

class Qx4Gate {
 public:
  Qx4Gate(const GateOptions& options, MqttCredentials credentials, GateLog& log);
  ~Qx4Gate();
  Qx4Gate(const Qx4Gate&) = delete;
  Qx4Gate& operator=(const Qx4Gate&) = delete;

  // False with a message when the MQTT client or the Modbus port cannot be set up.
  bool Start(std::string& error);
  // Closes every link (each reported off line), then the broker and the server.
  void Stop();

 private:
  const GateOptions options;
  GateLog& log;
  std::unique_ptr<MqttPublisher> mqtt;
  std::unique_ptr<ModbusServer> modbus;
  std::unique_ptr<GateFeed> feed;
  std::vector<std::unique_ptr<AdapterThread>> adapters;
};

}  // namespace qx4::gate
