// Debian's mosquitto on a loopback port of the test's own: a generated
// configuration (one listener on 127.0.0.1, anonymous or by password, no
// persistence), and a stop and start again on the same port.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "HeldLoopbackPort.h"

namespace qx4::test {

class Broker {
 public:
  static constexpr const char* kPath = "/usr/sbin/mosquitto";
  static constexpr const char* kPasswdPath = "/usr/bin/mosquitto_passwd";
  static bool Available() { return IsExecutable(kPath); }

  // With `passwordFile` (mosquitto_passwd's format), only the users it names are let in.
  explicit Broker(const std::filesystem::path& folder, const std::string& passwordFile = {});
  // A TLS listener instead, with the certificate and key files given.
  Broker(const std::filesystem::path& folder, const std::string& certFile,
         const std::string& keyFile);
  // Starts it and waits until it takes connections; false when it never does.
  bool Start();
  // SIGTERM, and waits for its end.
  void Stop();
  // SIGSTOP and SIGCONT: a broker that takes nothing more from its sockets, and again.
  void Pause() const;
  void Resume() const;
  // What the one client connected to the broker has written that still waits in the
  // client's own socket (its kernel send queue), in bytes; -1 unless exactly one is connected.
  long OnlyClientSendQueue() const;
  // SIGHUP: the broker reads its password file again. Those it lets in from now on
  // are the ones the file names now.
  void Reload() const;
  int Port() const { return port.Number(); }
  std::string Address() const { return "127.0.0.1:" + std::to_string(Port()); }

 private:
  std::filesystem::path folder;
  // Kept while the broker is stopped, so that it finds its port free again.
  HeldLoopbackPort port;
  std::unique_ptr<ChildProcess> process;
};

}  // namespace qx4::test
