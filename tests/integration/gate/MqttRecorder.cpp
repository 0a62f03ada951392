/*
 * Collects MQTT messages on libmosquitto's network thread while the test's thread waits for them.
 * The constructor sets the callbacks and options before it connects and starts that thread. From
 * then on the callbacks change the shared list and counter under the mutex and wake the waiters,
 * which test their condition again.
 */
#include "MqttRecorder.h"

#include <mosquitto.h>

namespace qx4::test {

namespace {
constexpr int kKeepAliveSeconds = 30;
MqttRecorder* Self(void* user) {
  return static_cast<MqttRecorder*>(user);
}
}  // namespace

MqttRecorder::MqttRecorder(int port, const std::string& caFile, const std::string& user,
                           const std::string& password) {
  mosquitto_lib_init();
  client = mosquitto_new(nullptr, true, this);
  // Subscribing from here renews the subscription after a reconnect; the clean session asked for
  // above does not outlive the connection.
  mosquitto_connect_callback_set(client, [](mosquitto* m, void*, int rc) {
    if (rc == 0) mosquitto_subscribe(m, nullptr, "qx4/#", 1);
  });
  mosquitto_subscribe_callback_set(client, [](mosquitto*, void* u, int, int, const int*) {
    MqttRecorder& r = *Self(u);
    {
      std::lock_guard guard(r.lock);
      ++r.subscriptions;
    }
    r.changed.notify_all();
  });
  mosquitto_message_callback_set(client, [](mosquitto*, void* u, const mosquitto_message* m) {
    MqttRecorder& r = *Self(u);
    {
      std::lock_guard guard(r.lock);
      r.messages.push_back({m->topic,
                            std::string(static_cast<const char*>(m->payload),
                                        static_cast<std::size_t>(m->payloadlen)),
                            m->retain});
    }
    r.changed.notify_all();
  });
  mosquitto_reconnect_delay_set(client, 1, 1, false);
  if (!user.empty()) mosquitto_username_pw_set(client, user.c_str(), password.c_str());
  if (!caFile.empty())
    mosquitto_tls_set(client, caFile.c_str(), nullptr, nullptr, nullptr, nullptr);
  mosquitto_connect(client, "127.0.0.1", port, kKeepAliveSeconds);
  mosquitto_loop_start(client);
}

MqttRecorder::~MqttRecorder() {
  // Disconnecting comes first: loop_stop without force waits until the thread ends by itself.
  mosquitto_disconnect(client);
  mosquitto_loop_stop(client, false);
  mosquitto_destroy(client);
}

// `done` runs with the lock held, so it must use the list it is given; calling Taken() from it
// would deadlock.
bool MqttRecorder::WaitFor(const std::function<bool(const Messages&)>& done,
                           std::chrono::milliseconds guard) {
  std::unique_lock l(lock);
  return changed.wait_for(l, guard, [&] { return done(messages); });
}

bool MqttRecorder::WaitSubscribed(std::chrono::milliseconds guard) {
  std::unique_lock l(lock);
  return changed.wait_for(l, guard, [&] { return subscriptions > 0; });
}

MqttRecorder::Messages MqttRecorder::Taken() const {
  std::lock_guard l(lock);
  return messages;
}

std::vector<std::string> PayloadsOf(const MqttRecorder::Messages& messages,
                                    const std::string& topic) {
  std::vector<std::string> out;
  for (const auto& m : messages) {
    if (m.topic == topic) out.push_back(m.payload);
  }
  return out;
}

// Expects exactly one space after the colon. A string ends at the next quote, escaped or not; a
// missing field gives an empty text.
std::string JsonField(const std::string& json, const std::string& field) {
  const std::string key = "\"" + field + "\": ";
  auto at = json.find(key);
  if (at == std::string::npos) return {};
  at += key.size();
  if (json[at] == '"') {
    const auto end = json.find('"', at + 1);
    return json.substr(at + 1, end - at - 1);
  }
  const auto end = json.find_first_of(",}", at);
  return json.substr(at, end - at);
}

}  // namespace qx4::test
