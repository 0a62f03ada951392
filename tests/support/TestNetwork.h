// A small network of namespaces that a test makes and removes: a host namespace
// joined by one veth pair to each adapter namespace,
//   host 10.77.N.1/24  <->  adapter N 10.77.N.2/24   (N = 1, 2, ...).
// Needs root and `ip`; nothing touches the machine's own interfaces.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qx4::test {

class TestNetwork {
 public:
  // Why the network cannot be made here; empty when it can.
  static std::string SkipReason();

  explicit TestNetwork(int adapters);
  ~TestNetwork();
  TestNetwork(const TestNetwork&) = delete;
  TestNetwork& operator=(const TestNetwork&) = delete;

  bool Ok() const { return ok; }
  const std::string& Host() const { return names.front(); }
  const std::string& Adapter(int n) const { return names[static_cast<std::size_t>(n)]; }
  static std::string HostAddress(int n) { return "10.77." + std::to_string(n) + ".1"; }
  static std::string AdapterAddress(int n) { return "10.77." + std::to_string(n) + ".2"; }

  // Gives adapter `n`'s interface one more address (dotted, in 10.77.N.0/24).
  bool AddAdapterAddress(int n, const std::string& address);
  // Gives the host's interface to adapter `n` its address again, without a
  // broadcast address (`ip addr add` without `brd`).
  bool DropHostBroadcast(int n);

  // Moves the calling thread into namespace `name` (sockets it makes live there).
  static bool Enter(const std::string& name);
  // Moves the calling thread back to the namespace it started in.
  static bool Leave();
  // Runs `body` on a thread of its own inside namespace `name` and waits for it.
  static void RunIn(const std::string& name, const std::function<void()>& body);

  // Makes this machine's name resolve to `address` inside namespace `name`
  // for programs run there with `ip netns exec`.
  bool MapHostName(const std::string& name, const std::string& address);
  // Makes every name but localhost go to the name server at `server` for
  // programs run in namespace `name` with `ip netns exec`: this machine's name
  // too. The resolver waits `secondsPerTry` for an answer, `tries` times.
  bool UseNameServer(const std::string& name, const std::string& server, int secondsPerTry,
                     int tries);
  // The command line that runs `command` inside namespace `name`.
  static std::string ExecIn(const std::string& name, const std::string& command);

 private:
  // Writes `text` as /etc/`file` for programs run in namespace `name`.
  bool WriteEtcFile(const std::string& name, const std::string& file, const std::string& text);

  std::vector<std::string> names;  // the host first
  std::vector<std::string> hostFiles;
  bool ok = false;
};

}  // namespace qx4::test
