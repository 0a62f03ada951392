// The gate's MQTT client (3.1.1, libmosquitto): the gate's status with its last
// will, each adapter's retained state, and the live measures and beams. Adapters
// hand their news over without ever waiting for the broker: live messages wait
// in a ring of fixed size, the oldest dropped when it is full, and only a few at
// a time are handed to libmosquitto. Every change of an adapter's state is sent,
// in order, before any live message; the latest state of every adapter is sent
// again whenever the broker comes back.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gate/AdapterReport.h"
#include "gate/GateLog.h"
#include "gate/GateOptions.h"
#include "gate/MqttCredentials.h"

struct mosquitto;

namespace qx4::gate {

class MqttPublisher {
 public:
  // Live messages that wait for the broker, at most.
  static constexpr std::size_t kQueueCapacity = 4096;
  // Messages handed to libmosquitto and not yet written (or, for states, acknowledged).
  static constexpr int kWindow = 64;
  // Changes of state kept per adapter while they wait; past it the oldest go, never the latest.
  static constexpr std::size_t kStatesKept = 16;

  struct Settings {
    Endpoint broker;
    MqttCredentials credentials;
    std::string caFile;  // empty: no TLS
    std::string gateId;
    std::vector<std::string> names;  // of the adapters, by unit
    double maxRate = 0;              // per adapter; 0: every message
  };

  MqttPublisher(Settings settings, GateLog& log);
  ~MqttPublisher();
  MqttPublisher(const MqttPublisher&) = delete;
  MqttPublisher& operator=(const MqttPublisher&) = delete;

  // Sets up the client and starts connecting (and reconnecting, for as long as
  // it runs); false with a message when the client cannot be set up.
  bool Start(std::string& error);
  // Publishes the gate's "offline" and every state not yet sent, waits for the
  // broker to take them (at most kCloseWaitMs), and disconnects.
  void Stop();

  // Any thread; returns at once.
  void PublishStatus(int unit, const AdapterStatus& status);
  void PublishSample(int unit, const LiveSample& sample);

  // Live messages dropped because the ring was full, so far.
  std::uint64_t Dropped() const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Item {
    int unit = 0;
    std::uint32_t generation = 0;  // of the unit's state when it came
    LiveSample sample;
  };
  struct Unit {
    AdapterStatus status;
    // The changes of state not yet handed to libmosquitto, oldest first: each one goes,
    // however slow the broker, and those kept while it is away follow when it is back.
    std::deque<AdapterStatus> unsent;
    std::uint32_t generation = 0;    // counts the states: live data of an old one is not sent
    Clock::time_point nextDue{};     // --max-rate: no message before it
    std::optional<LiveSample> held;  // the latest of those that came too early
  };
  static constexpr std::uint32_t kCloseWaitMs = 3000;

  void Pump();
  // Drives the connection and, after any failure, tries the broker again, for as
  // long as the publisher runs: the library's own thread gives up for good on some
  // errors (a refused certificate).
  void Loop(bool connecting);
  // Puts a sample into the ring, dropping the oldest when it is full. Under `lock`.
  void Enqueue(int unit, const LiveSample& sample);
  void Send(const std::string& topic, const std::string& payload, int qos, bool retain);
  void OnConnect(int rc);
  void OnDisconnect(int rc);
  void OnPublish();

  const Settings settings;
  GateLog& log;
  const Clock::duration interval;  // between live messages of an adapter; 0: none
  mosquitto* client = nullptr;

  mutable std::mutex lock;  // guards everything below
  std::condition_variable changed;
  std::vector<Unit> units;
  std::vector<Item> ring;  // kQueueCapacity slots, `queued` of them from `head`
  std::size_t head = 0;
  std::size_t queued = 0;
  std::uint64_t dropped = 0;
  bool connected = false;
  bool statusDirty = false;  // the gate's own status
  bool online = true;        // what the gate's status says
  int inFlight = 0;
  bool closing = false;
  Clock::time_point closeBy{};
  bool loopStopping = false;
  unsigned reconnectDelayS = 0;  // loop thread only
  std::thread pump;
  std::thread loop;
};

}  // namespace qx4::gate
