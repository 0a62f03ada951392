// What the gate's integration tests share: a folder of their own, simulated
// adapters on loopback, Debian's broker, qx4gate as a program of its own, and
// waits for the states it publishes.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Broker.h"
#include "ChildProcess.h"
#include "MqttRecorder.h"
#include "SimOnLoopback.h"
#include "TempFolder.h"
#include "sim/Simulator.h"

namespace qx4::test {

// Generous: the waits end on what they wait for, this only stops a hang.
inline constexpr std::chrono::milliseconds kGuard{120000};
inline constexpr const char* kGateId = "it";

class GateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Broker::Available()) GTEST_SKIP() << "mosquitto is not installed (scripts/bootstrap)";
    broker = std::make_unique<Broker>(folder);
    ASSERT_TRUE(broker->Start()) << "mosquitto did not start";
  }
  void TearDown() override {
    gate.reset();
    if (broker) broker->Stop();
    for (auto& s : sims) s->Stop();
    std::filesystem::remove_all(folder);
  }

  qx4sim::Simulator& AddSim(qx4sim::Options o = {}) {
    o.keepSent = true;
    auto& sim = *sims.emplace_back(std::make_unique<qx4sim::Simulator>(SimOnLoopback(o)));
    EXPECT_TRUE(sim.Start()) << sim.Error();
    return sim;
  }
  static std::string AdapterArg(const std::string& name, const qx4sim::Simulator& sim) {
    return name + "=127.0.0.1:" + std::to_string(sim.TcpPort());
  }
  // qx4gate with the broker, its ID and `args`.
  ChildProcess& StartGate(std::vector<std::string> args) {
    args.insert(args.begin(), {QX4GATE_PATH, "--mqtt", broker->Address(), "--id", kGateId});
    gate = std::make_unique<ChildProcess>(
        args, (folder / ("gate" + std::to_string(++gates) + ".log")).string());
    EXPECT_TRUE(gate->Started());
    return *gate;
  }

  // The state payloads of qx4/NAME/state, in order.
  static std::vector<std::string> States(const MqttRecorder::Messages& m, const std::string& name) {
    return PayloadsOf(m, "qx4/" + name + "/state");
  }
  static std::string LastState(const MqttRecorder::Messages& m, const std::string& name) {
    const auto s = States(m, name);
    return s.empty() ? std::string() : JsonField(s.back(), "state");
  }
  // Waits until the last state of `name` is `state`.
  static bool WaitState(MqttRecorder& r, const std::string& name, const std::string& state) {
    return r.WaitFor([&](const auto& m) { return LastState(m, name) == state; }, kGuard);
  }

  std::filesystem::path folder = MakeTempFolder("qx4gate-it-");
  std::unique_ptr<Broker> broker;
  std::vector<std::unique_ptr<qx4sim::Simulator>> sims;
  std::unique_ptr<ChildProcess> gate;
  int gates = 0;
};

}  // namespace qx4::test
