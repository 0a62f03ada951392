/*
 * Builds the MQTT publisher and the Modbus server where the options ask for them, and joins the
 * adapter threads to both through one feed, which gets a null pointer for an output that is not
 * configured.
 */
#include "gate/Qx4Gate.h"

namespace qx4::gate {

Qx4Gate::Qx4Gate(const GateOptions& o, MqttCredentials credentials, GateLog& l)
    : options(o), log(l) {
  if (options.mqtt) {
    MqttPublisher::Settings s;
    s.broker = *options.mqtt;
    s.credentials = std::move(credentials);
    s.caFile = options.caFile;
    s.gateId = options.gateId;
    for (const AdapterAddress& a : options.adapters) s.names.push_back(a.name);
    s.maxRate = options.maxRate;
    mqtt = std::make_unique<MqttPublisher>(std::move(s), log);
  }
  if (options.modbus) {
    modbus = std::make_unique<ModbusServer>(*options.modbus,
                                            static_cast<int>(options.adapters.size()), log);
  }
  feed = std::make_unique<GateFeed>(mqtt.get(), modbus.get());
}

Qx4Gate::~Qx4Gate() {
  Stop();
}

bool Qx4Gate::Start(std::string& error) {
  // The outputs come up before the first adapter thread is made, so nothing can report through the
  // feed too early.
  if (modbus && !modbus->Start(error)) return false;
  if (mqtt && !mqtt->Start(error)) return false;
  for (std::size_t i = 0; i < options.adapters.size(); ++i) {
    adapters.push_back(
        std::make_unique<AdapterThread>(static_cast<int>(i), options.adapters[i], *feed, log));
  }
  return true;
}

void Qx4Gate::Stop() {
  // All at once: each link's close is quick, but fifty in a row need not be.
  for (auto& a : adapters) a->Stop();
  for (auto& a : adapters) a->Join();
  // Emptied, so that the destructor's Stop after an explicit one finds no thread to join twice.
  adapters.clear();
  if (mqtt) mqtt->Stop();
  if (modbus) modbus->Stop();
}

}  // namespace qx4::gate
