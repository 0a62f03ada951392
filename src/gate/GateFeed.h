// Hands what the adapters report to the broker and to the Modbus registers,
// whichever of them the gate serves.
#pragma once

#include "gate/LiveFeed.h"
#include "gate/ModbusServer.h"
#include "gate/MqttPublisher.h"

namespace qx4::gate {

class GateFeed : public LiveFeed {
 public:
  // Either may be null.
  GateFeed(MqttPublisher* publisher, ModbusServer* server) : mqtt(publisher), modbus(server) {}

  void OnStatus(int unit, const AdapterStatus& status) override {
    if (modbus) modbus->Update(unit, status);
    if (mqtt) mqtt->PublishStatus(unit, status);
  }
  void OnSample(int unit, const LiveSample& sample) override {
    if (modbus) modbus->Update(unit, sample);
    if (mqtt) mqtt->PublishSample(unit, sample);
  }

 private:
  MqttPublisher* mqtt;
  ModbusServer* modbus;
};

}  // namespace qx4::gate
