// A subscriber to qx4/# (libmosquitto) that keeps every message it gets, and
// lets the test wait until what it got satisfies a condition.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct mosquitto;

namespace qx4::test {

struct MqttMessage {
  std::string topic;
  std::string payload;
  bool retained;
};

class MqttRecorder {
 public:
  using Messages = std::vector<MqttMessage>;

  // Connects to 127.0.0.1:`port` and subscribes; reconnects by itself. With a CA
  // file, over TLS; with a user name, as that user.
  explicit MqttRecorder(int port, const std::string& caFile = {}, const std::string& user = {},
                        const std::string& password = {});
  ~MqttRecorder();
  MqttRecorder(const MqttRecorder&) = delete;
  MqttRecorder& operator=(const MqttRecorder&) = delete;

  // Waits until `done` holds for the messages so far (at most `guard`).
  bool WaitFor(const std::function<bool(const Messages&)>& done, std::chrono::milliseconds guard);
  // Waits until the subscription is acknowledged.
  bool WaitSubscribed(std::chrono::milliseconds guard);
  Messages Taken() const;

 private:
  mosquitto* client = nullptr;
  mutable std::mutex lock;
  std::condition_variable changed;
  Messages messages;
  int subscriptions = 0;
};

// The payloads on `topic`, in order.
std::vector<std::string> PayloadsOf(const MqttRecorder::Messages& messages,
                                    const std::string& topic);
// The value of a number or string field of a flat JSON object, as text.
std::string JsonField(const std::string& json, const std::string& field);

}  // namespace qx4::test
