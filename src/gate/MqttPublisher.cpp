#include "gate/MqttPublisher.h"

#include <mosquitto.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "gate/MqttPayloads.h"

namespace qx4::gate {

namespace {

constexpr int kKeepAliveSeconds = 30;
// The broker connection's send buffer: a few hundred live messages.
constexpr int kSendBufferBytes = 64 * 1024;
constexpr int kStateQos = 1;
constexpr int kLiveQos = 0;
constexpr unsigned kReconnectFirstS = 1;
// One broker, quick to try: it is back within seconds of its return.
constexpr unsigned kReconnectMaxS = 5;
// The longest the loop waits on the socket before it looks whether it is to stop.
constexpr int kLoopWaitMs = 250;
// After the DISCONNECT is queued, the longest the loop goes on to write it.
constexpr auto kDisconnectWait = std::chrono::seconds(1);
constexpr const char* kOnline = "online";
constexpr const char* kOffline = "offline";
// The first drop is told at once, later ones at most this often.
constexpr auto kDropLogInterval = std::chrono::seconds(5);

MqttPublisher* Self(void* user) {
  return static_cast<MqttPublisher*>(user);
}

}  // namespace

MqttPublisher::MqttPublisher(Settings s, GateLog& l)
    : settings(std::move(s)),
      log(l),
      interval(settings.maxRate > 0 ? std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(1.0 / settings.maxRate))
                                    : Clock::duration::zero()),
      units(settings.names.size()),
      ring(kQueueCapacity) {}

MqttPublisher::~MqttPublisher() {
  Stop();
  if (client) mosquitto_destroy(client);
}

bool MqttPublisher::Start(std::string& error) {
  static const int initialised = mosquitto_lib_init();
  if (initialised != MOSQ_ERR_SUCCESS) {
    error = "the MQTT library could not be started";
    return false;
  }
  const std::string clientId = "qx4gate-" + settings.gateId;
  client = mosquitto_new(clientId.c_str(), true, this);
  if (!client) {
    error = "the MQTT client could not be made";
    return false;
  }
  mosquitto_int_option(client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
  mosquitto_connect_callback_set(client,
                                 [](mosquitto*, void* u, int rc) { Self(u)->OnConnect(rc); });
  mosquitto_disconnect_callback_set(client,
                                    [](mosquitto*, void* u, int rc) { Self(u)->OnDisconnect(rc); });
  mosquitto_publish_callback_set(client, [](mosquitto*, void* u, int) { Self(u)->OnPublish(); });
  // A refused certificate reaches no other callback: the library's own errors are logged.
  mosquitto_log_callback_set(client, [](mosquitto*, void* u, int level, const char* text) {
    if ((level & (MOSQ_LOG_ERR | MOSQ_LOG_WARNING)) != 0)
      Self(u)->log.Line(std::string("mqtt: ") + text);
  });
  const std::string statusTopic = GateStatusTopic(settings.gateId);
  if (mosquitto_will_set(client, statusTopic.c_str(), static_cast<int>(std::strlen(kOffline)),
                         kOffline, kStateQos, true) != MOSQ_ERR_SUCCESS) {
    error = "the MQTT last will could not be set";
    return false;
  }
  if (!settings.credentials.user.empty() &&
      mosquitto_username_pw_set(client, settings.credentials.user.c_str(),
                                settings.credentials.password.c_str()) != MOSQ_ERR_SUCCESS) {
    error = "the MQTT user name could not be set";
    return false;
  }
  if (!settings.caFile.empty()) {
    // The broker's certificate is checked against the CA file and its host name.
    const int rc =
        mosquitto_tls_set(client, settings.caFile.c_str(), nullptr, nullptr, nullptr, nullptr);
    if (rc != MOSQ_ERR_SUCCESS) {
      error = "TLS with the CA file " + settings.caFile + ": " + mosquitto_strerror(rc);
      return false;
    }
  }
  // Publishing from other threads only queues and wakes the loop.
  mosquitto_threaded_set(client, true);
  {
    std::lock_guard guard(lock);
    statusDirty = true;
  }
  // A broker that is not there yet is tried again by the loop.
  const int rc = mosquitto_connect_async(client, settings.broker.host.c_str(), settings.broker.port,
                                         kKeepAliveSeconds);
  if (rc != MOSQ_ERR_SUCCESS) {
    log.Line("mqtt: cannot reach " + settings.broker.host + ":" +
             std::to_string(settings.broker.port) + " yet (" + mosquitto_strerror(rc) +
             "); trying again");
  }
  reconnectDelayS = kReconnectFirstS;
  loop = std::thread([this, connecting = rc == MOSQ_ERR_SUCCESS] { Loop(connecting); });
  pump = std::thread([this] { Pump(); });
  return true;
}

void MqttPublisher::Stop() {
  if (!pump.joinable()) return;
  {
    std::lock_guard guard(lock);
    closing = true;
    closeBy = Clock::now() + std::chrono::milliseconds(kCloseWaitMs);
    online = false;
    statusDirty = true;
  }
  changed.notify_all();
  pump.join();
  mosquitto_disconnect(client);
  {
    std::lock_guard guard(lock);
    loopStopping = true;
  }
  changed.notify_all();
  loop.join();
}

void MqttPublisher::Loop(bool connecting) {
  auto stopBy = Clock::time_point::max();
  for (;;) {
    const int rc = connecting ? mosquitto_loop(client, kLoopWaitMs, 1) : MOSQ_ERR_NO_CONN;
    connecting = rc == MOSQ_ERR_SUCCESS;
    std::unique_lock guard(lock);
    if (loopStopping) {
      stopBy = std::min(stopBy, Clock::now() + kDisconnectWait);
      if (!connecting || Clock::now() >= stopBy) return;
      continue;
    }
    if (connecting) continue;
    // Any failure, the broker's or TLS's: wait, and try again.
    const auto delay = std::chrono::seconds(reconnectDelayS);
    reconnectDelayS = std::min(reconnectDelayS * 2, kReconnectMaxS);
    if (changed.wait_for(guard, delay, [this] { return loopStopping; })) return;
    guard.unlock();
    const int again = mosquitto_reconnect_async(client);
    connecting = again == MOSQ_ERR_SUCCESS;
    if (!connecting) {
      log.Line("mqtt: cannot reach " + settings.broker.host + ":" +
               std::to_string(settings.broker.port) + " (" + mosquitto_strerror(again) +
               "); trying again");
    }
  }
}

void MqttPublisher::PublishStatus(int unit, const AdapterStatus& status) {
  {
    std::lock_guard guard(lock);
    Unit& u = units[static_cast<std::size_t>(unit)];
    u.status = status;
    if (u.unsent.size() == kStatesKept) u.unsent.pop_front();
    u.unsent.push_back(status);
    // Live data of the old state must not follow the new one.
    ++u.generation;
    u.held.reset();
  }
  changed.notify_all();
}

void MqttPublisher::PublishSample(int unit, const LiveSample& sample) {
  const auto now = Clock::now();
  {
    std::lock_guard guard(lock);
    Unit& u = units[static_cast<std::size_t>(unit)];
    if (interval > Clock::duration::zero() && now < u.nextDue) {
      u.held = sample;
      return;  // the pump sends it when its turn comes
    }
    u.nextDue = now + interval;
    Enqueue(unit, sample);
  }
  changed.notify_all();
}

std::uint64_t MqttPublisher::Dropped() const {
  std::lock_guard guard(lock);
  return dropped;
}

void MqttPublisher::Enqueue(int unit, const LiveSample& sample) {
  if (queued == ring.size()) {
    head = (head + 1) % ring.size();
    --queued;
    ++dropped;
  }
  ring[(head + queued) % ring.size()] = {unit, units[static_cast<std::size_t>(unit)].generation,
                                         sample};
  ++queued;
}

void MqttPublisher::Pump() {
  std::unique_lock guard(lock);
  std::uint64_t droppedLogged = 0;
  auto nextDropLog = Clock::time_point::min();
  for (;;) {
    const auto now = Clock::now();
    // Held samples whose turn has come join the ring.
    auto nextHeld = Clock::time_point::max();
    for (std::size_t i = 0; i < units.size(); ++i) {
      Unit& u = units[i];
      if (!u.held) continue;
      if (now >= u.nextDue) {
        Enqueue(static_cast<int>(i), *u.held);
        u.held.reset();
        u.nextDue = now + interval;
      } else {
        nextHeld = std::min(nextHeld, u.nextDue);
      }
    }
    if (dropped != droppedLogged && log.IsVerbose() && now >= nextDropLog) {
      droppedLogged = dropped;
      nextDropLog = now + kDropLogInterval;
      guard.unlock();
      log.Verbose("mqtt: " + std::to_string(droppedLogged) + " live messages dropped so far");
      guard.lock();
      continue;
    }
    const bool statesSent =
        !statusDirty &&
        std::all_of(units.begin(), units.end(), [](const Unit& u) { return u.unsent.empty(); });
    if (closing && ((statesSent && inFlight == 0) || !connected || now >= closeBy)) return;

    if (connected && inFlight < kWindow) {
      if (statusDirty) {
        statusDirty = false;
        const char* text = online ? kOnline : kOffline;
        ++inFlight;
        guard.unlock();
        Send(GateStatusTopic(settings.gateId), text, kStateQos, true);
        guard.lock();
        continue;
      }
      const auto dirty =
          std::find_if(units.begin(), units.end(), [](const Unit& u) { return !u.unsent.empty(); });
      if (dirty != units.end()) {
        const std::string& name = settings.names[static_cast<std::size_t>(dirty - units.begin())];
        const std::string payload = StatePayload(dirty->unsent.front());
        dirty->unsent.pop_front();
        ++inFlight;
        guard.unlock();
        Send(StateTopic(name), payload, kStateQos, true);
        guard.lock();
        continue;
      }
      if (queued > 0 && !closing) {
        const Item item = ring[head];
        head = (head + 1) % ring.size();
        --queued;
        if (item.generation != units[static_cast<std::size_t>(item.unit)].generation) continue;
        const std::string& name = settings.names[static_cast<std::size_t>(item.unit)];
        inFlight += item.sample.fromBeams ? 2 : 1;
        guard.unlock();
        Send(MeasuresTopic(name), MeasuresPayload(item.sample), kLiveQos, false);
        if (item.sample.fromBeams)
          Send(BeamsTopic(name), BeamsPayload(item.sample), kLiveQos, false);
        guard.lock();
        continue;
      }
    }
    auto wakeAt = nextHeld;
    if (closing) wakeAt = std::min(wakeAt, closeBy);
    if (wakeAt == Clock::time_point::max()) {
      changed.wait(guard);
    } else {
      changed.wait_until(guard, wakeAt);
    }
  }
}

void MqttPublisher::Send(const std::string& topic, const std::string& payload, int qos,
                         bool retain) {
  const int rc = mosquitto_publish(client, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                                   payload.data(), qos, retain);
  if (rc == MOSQ_ERR_SUCCESS) return;
  // No callback follows a refused message.
  std::lock_guard guard(lock);
  inFlight = std::max(0, inFlight - 1);
}

void MqttPublisher::OnConnect(int rc) {
  if (rc != 0) {
    log.Line("mqtt: " + settings.broker.host + ":" + std::to_string(settings.broker.port) +
             " refused the connection: " + mosquitto_connack_string(rc));
    return;
  }
  // Left to itself the kernel lets the send buffer grow to megabytes: a queue ahead of
  // every state that no bound of ours covers, as long as a slow broker takes to drain.
  // Kept small, a slow broker fills the ring instead, and the oldest live messages go.
  const int sendBuffer = kSendBufferBytes;
  if (const int fd = mosquitto_socket(client);
      fd < 0 || setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer) != 0) {
    log.Verbose("mqtt: the send buffer could not be bounded");
  }
  {
    std::lock_guard guard(lock);
    connected = true;
    inFlight = 0;
    reconnectDelayS = kReconnectFirstS;
    // What the broker holds may be old or gone: every state goes again, after
    // the changes that waited for it.
    statusDirty = true;
    for (Unit& u : units) {
      if (u.unsent.empty() && !u.status.reason.empty()) u.unsent.push_back(u.status);
    }
  }
  log.Line("mqtt: connected to " + settings.broker.host + ":" +
           std::to_string(settings.broker.port));
  changed.notify_all();
}

void MqttPublisher::OnDisconnect(int rc) {
  {
    std::lock_guard guard(lock);
    connected = false;
    inFlight = 0;
  }
  if (rc != 0) log.Line("mqtt: connection to the broker lost; reconnecting");
  changed.notify_all();
}

void MqttPublisher::OnPublish() {
  {
    std::lock_guard guard(lock);
    inFlight = std::max(0, inFlight - 1);
  }
  changed.notify_all();
}

}  // namespace qx4::gate
