/*
 * Writes a mosquitto configuration into the test's folder and runs the broker on it as a child
 * process. The constructors only write the file; Start launches the program and probes the port
 * until it answers, and Stop ends it but leaves the file and the port for another Start. Signals
 * are sent only while a process is held.
 */
#include "Broker.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace qx4::test {

namespace {
constexpr auto kStartGuard = std::chrono::seconds(30);
constexpr auto kLookAgain = std::chrono::milliseconds(20);

// A real connection is the probe, closed again at once: it succeeds only when something listens on
// the port.
bool Accepts(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}
}  // namespace

Broker::Broker(const std::filesystem::path& f, const std::string& passwordFile) : folder(f) {
  std::ofstream conf(folder / "mosquitto.conf");
  conf << "listener " << Port() << " 127.0.0.1\n"
       << "persistence false\n"
       << "log_dest stderr\n";
  if (passwordFile.empty()) {
    conf << "allow_anonymous true\n";
  } else {
    conf << "allow_anonymous false\n"
         << "password_file " << passwordFile << "\n";
  }
}

Broker::Broker(const std::filesystem::path& f, const std::string& certFile,
               const std::string& keyFile)
    : Broker(f) {
  // The delegated constructor has closed its own stream by now, so these lines land after the
  // listener they belong to.
  std::ofstream(folder / "mosquitto.conf", std::ios::app) << "certfile " << certFile << "\n"
                                                          << "keyfile " << keyFile << "\n";
}

bool Broker::Start() {
  process = std::make_unique<ChildProcess>(
      std::vector<std::string>{kPath, "-c", (folder / "mosquitto.conf").string()},
      (folder / "mosquitto.log").string());
  if (!process->Started()) return false;
  const auto end = std::chrono::steady_clock::now() + kStartGuard;
  while (!Accepts(Port())) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(kLookAgain);
  }
  return true;
}

void Broker::Pause() const {
  if (process) process->Signal(SIGSTOP);
}

void Broker::Resume() const {
  if (process) process->Signal(SIGCONT);
}

long Broker::OnlyClientSendQueue() const {
  // /proc/net/tcp: "sl local rem st tx_queue:rx_queue ...", addresses as HEXADDR:HEXPORT.
  constexpr const char* kEstablished = "01";
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);  // the heading
  long queue = -1;
  int clients = 0;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues;
    fields >> slot >> local >> remote >> state >> queues;
    const auto remotePort = std::stoi(remote.substr(remote.find(':') + 1), nullptr, 16);
    // The client's socket has the broker's port at its remote end; the broker's end of the same
    // connection has it as the local port and is passed over. The state test leaves out closed
    // connections still listed, such as those of Accepts.
    if (remotePort != Port() || state != kEstablished) continue;
    ++clients;
    // The field is hexadecimal: 00000A00:00000000 gives 2560 bytes waiting to be sent.
    queue = std::stol(queues.substr(0, queues.find(':')), nullptr, 16);
  }
  return clients == 1 ? queue : -1;
}

void Broker::Reload() const {
  if (process) process->Signal(SIGHUP);
}

void Broker::Stop() {
  if (!process) return;
  process->Signal(SIGTERM);
  Resume();  // a paused broker ends only once it runs again
  process->Wait(kStartGuard);
  // If the guard ran out first, destroying the ChildProcess kills the broker with SIGKILL.
  process.reset();
}

}  // namespace qx4::test
