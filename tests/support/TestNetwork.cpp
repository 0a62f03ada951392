/*
 * Turns calls into `ip` shell commands and setns calls. The constructor builds the namespaces,
 * then the links, and stops issuing commands at the first failure; the destructor deletes by the
 * names recorded beforehand, so a half-built network is removed too. Threads of the test move with
 * Enter and Leave, while separate programs go through ExecIn, which also gives them the /etc files
 * written here.
 */
#include "TestNetwork.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace qx4::test {

namespace {

// A missing program counts as failure too, since the shell then exits with a nonzero status;
// SkipReason relies on this.
bool Run(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// The namespace the process started in, kept open so threads can go back.
int OriginalNamespace() {
  // Opened once, on the first call, so that call must come before the process's main thread enters
  // another namespace.
  static const int fd = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
  return fd;
}

}  // namespace

std::string TestNetwork::SkipReason() {
  if (::geteuid() != 0) return "needs root to make network namespaces";
  if (!Run("ip -V")) return "needs the ip command (iproute2)";
  // Being root is not enough in some containers, so a namespace is really made and deleted again.
  const std::string probe = "qx4probe" + std::to_string(::getpid());
  if (!Run("ip netns add " + probe)) return "this machine does not let ip make network namespaces";
  Run("ip netns delete " + probe);
  return "";
}

TestNetwork::TestNetwork(int adapters) {
  // Called for its side effect: it fixes the namespace Leave returns to before a test can call
  // Enter.
  OriginalNamespace();
  const std::string tag = std::to_string(::getpid());
  // The host goes first so that adapter n sits at index n. With process id 4321 and one adapter
  // the names are qx4h4321 and qx4a1-4321.
  names.push_back("qx4h" + tag);
  for (int n = 1; n <= adapters; ++n) names.push_back("qx4a" + std::to_string(n) + "-" + tag);
  ok = true;
  for (const std::string& name : names) {
    ok = ok && Run("ip netns add " + name) && Run("ip -n " + name + " link set lo up");
  }
  for (int n = 1; ok && n <= adapters; ++n) {
    const std::string host = "qx4h" + std::to_string(n);
    const std::string peer = "qx4p" + std::to_string(n);
    ok = Run("ip link add " + host + " netns " + Host() + " type veth peer name " + peer +
             " netns " + Adapter(n)) &&
         Run("ip -n " + Host() + " addr add " + HostAddress(n) + "/24 broadcast + dev " + host) &&
         Run("ip -n " + Adapter(n) + " addr add " + AdapterAddress(n) + "/24 broadcast + dev " +
             peer) &&
         Run("ip -n " + Host() + " link set " + host + " up") &&
         Run("ip -n " + Adapter(n) + " link set " + peer + " up");
  }
}

TestNetwork::~TestNetwork() {
  // Deleting a namespace also destroys the veth ends in it.
  for (const std::string& name : names) Run("ip netns delete " + name);
  for (const std::string& folder : hostFiles) std::filesystem::remove_all(folder);
}

bool TestNetwork::AddAdapterAddress(int n, const std::string& address) {
  return Run("ip -n " + Adapter(n) + " addr add " + address + "/24 dev qx4p" + std::to_string(n));
}

bool TestNetwork::DropHostBroadcast(int n) {
  const std::string dev = " dev qx4h" + std::to_string(n);
  // The flush comes first because `ip addr add` refuses an address already present.
  return Run("ip -n " + Host() + " addr flush" + dev) &&
         Run("ip -n " + Host() + " addr add " + HostAddress(n) + "/24" + dev);
}

bool TestNetwork::Enter(const std::string& name) {
  const int fd = ::open(("/var/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // setns moves the calling thread alone, and its membership outlasts the descriptor.
  const bool entered = ::setns(fd, CLONE_NEWNET) == 0;
  ::close(fd);
  return entered;
}

bool TestNetwork::Leave() {
  return ::setns(OriginalNamespace(), CLONE_NEWNET) == 0;
}

void TestNetwork::RunIn(const std::string& name, const std::function<void()>& body) {
  // The thread ends inside the namespace, so the caller never moves and no Leave is needed. If
  // Enter fails, `body` is skipped.
  std::thread([&] {
    if (Enter(name)) body();
  }).join();
}

bool TestNetwork::MapHostName(const std::string& name, const std::string& address) {
  char machine[256] = {};
  // The spare last byte keeps the name terminated even if it is cut short.
  if (::gethostname(machine, sizeof machine - 1) != 0) return false;
  return WriteEtcFile(name, "hosts",
                      "127.0.0.1 localhost\n" + address + ' ' + std::string(machine) + '\n');
}

bool TestNetwork::UseNameServer(const std::string& name, const std::string& server,
                                int secondsPerTry, int tries) {
  // Replaces a hosts file written by MapHostName for the same namespace.
  return WriteEtcFile(name, "hosts", "127.0.0.1 localhost\n") &&
         WriteEtcFile(name, "nsswitch.conf", "hosts: files dns\n") &&
         WriteEtcFile(name, "resolv.conf",
                      "nameserver " + server +
                          "\noptions timeout:" + std::to_string(secondsPerTry) +
                          " attempts:" + std::to_string(tries) + '\n');
}

bool TestNetwork::WriteEtcFile(const std::string& name, const std::string& file,
                               const std::string& text) {
  // `ip netns exec` mounts each file of this folder over its namesake in /etc.
  const std::string folder = "/etc/netns/" + name;
  std::filesystem::create_directories(folder);
  // Listed once however many files it gets, and before writing, so the destructor removes it even
  // after a failed write.
  if (std::find(hostFiles.begin(), hostFiles.end(), folder) == hostFiles.end()) {
    hostFiles.push_back(folder);
  }
  std::ofstream out(folder + "/" + file);
  out << text;
  return static_cast<bool>(out);
}

std::string TestNetwork::ExecIn(const std::string& name, const std::string& command) {
  return "ip netns exec " + name + " " + command;
}

}  // namespace qx4::test
