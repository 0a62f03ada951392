// The broker's user name and password: from a file that only its owner may
// read, or from the environment; never from the command line, where any user
// of the machine can read them.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qx4::gate {

struct MqttCredentials {
  std::string user;  // empty: log in anonymously
  std::string password;
};

class CredentialSource {
 public:
  using Environment = std::function<const char*(const char*)>;

  // From `file` when given (user name on the first line, password on the
  // second), else from QX4GATE_MQTT_USERNAME and QX4GATE_MQTT_PASSWORD. Nullopt
  // with a message in `error` when the file cannot be read, is readable by
  // others, or holds no user name.
  static std::optional<MqttCredentials> Load(const std::string& file, const Environment& env,
                                             std::string& error);
};

}  // namespace qx4::gate
