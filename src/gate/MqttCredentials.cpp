/*
 * Loads the broker login from one of two sources that are never mixed: when a file is named, the
 * environment is not consulted. Without a file, finding no variables set is a success with both
 * fields empty.
 */
#include "gate/MqttCredentials.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx4::gate {

namespace {

constexpr std::size_t kMaxFileBytes = 4096;

// Cuts the first line off `rest` and drops a trailing CR: "gate\r\npw" gives "gate" and leaves
// "pw". At the end of the text it gives an empty string, so a missing second line means an empty
// password.
std::string Line(std::string& rest) {
  const auto end = rest.find('\n');
  std::string line = rest.substr(0, end);
  rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

std::optional<MqttCredentials> CredentialSource::Load(const std::string& file,
                                                      const Environment& env, std::string& error) {
  MqttCredentials c;
  if (file.empty()) {
    const char* user = env("QX4GATE_MQTT_USERNAME");
    const char* password = env("QX4GATE_MQTT_PASSWORD");
    if (user) c.user = user;
    if (password) c.password = password;
    if (c.user.empty() && !c.password.empty()) {
      error = "QX4GATE_MQTT_PASSWORD is set without QX4GATE_MQTT_USERNAME";
      return std::nullopt;
    }
    return c;
  }
  // The descriptor that is checked is the one that is read.
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) close(fd);
    error = "cannot read the credentials file " + file + " (a regular file, not a link)";
    return std::nullopt;
  }
  // Any permission bit for group or others is enough to refuse: 0600 passes, 0640 does not.
  if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    close(fd);
    error = "the credentials file " + file + " is open to other users; chmod 600 it";
    return std::nullopt;
  }
  // The extra byte tells a file of exactly 4096 bytes from a longer one, which is refused instead
  // of cut short.
  std::string content(kMaxFileBytes + 1, '\0');
  const ssize_t n = read(fd, content.data(), content.size());
  close(fd);
  if (n < 0 || static_cast<std::size_t>(n) > kMaxFileBytes) {
    error = "cannot read the credentials file " + file;
    return std::nullopt;
  }
  content.resize(static_cast<std::size_t>(n));
  c.user = Line(content);
  c.password = Line(content);
  if (c.user.empty()) {
    error = "the credentials file " + file + " holds no user name on its first line";
    return std::nullopt;
  }
  return c;
}

}  // namespace qx4::gate
