// The Modbus server read by an independent client (Debian's python3-pymodbus):
// registers and beam inputs against the simulator's scene, writes refused, an
// unknown unit id an error.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <vector>

#include "GateFixture.h"
#include "HeldLoopbackPort.h"
#include "LoopbackServer.h"
#include "ProgramRun.h"

namespace qx4::test {
namespace {

constexpr const char* kPython = "/usr/bin/python3";

bool PymodbusAvailable() {
  return IsExecutable(kPython) &&
         RunProgram(std::string(kPython) + " -c 'import pymodbus.client' 2>/dev/null").exitCode ==
             0;
}

std::string Field(const std::string& output, const std::string& key) {
  const auto at = output.find(key + "=");
  if (at == std::string::npos) return "(none)";
  const auto start = at + key.size() + 1;
  return output.substr(start, output.find('\n', start) - start);
}

// The still scene: beams n/4 to n/2 - 1 and beam 3n/4 (0-based) are dark.
std::string StillBeams(int n) {
  std::string bits(static_cast<std::size_t>(n), '0');
  for (int k = n / 4; k < n / 2; ++k) bits[static_cast<std::size_t>(k)] = '1';
  bits[static_cast<std::size_t>(3 * n / 4)] = '1';
  return bits;
}

// A plain Modbus TCP client on a socket of its own, for the slots: it reads the
// first input register of unit 1, or finds its connection closed by the gate.
class RawClient {
 public:
  explicit RawClient(int port) : fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Only a guard against a hang: every read ends on an answer or a close.
    timeval guard{static_cast<time_t>(kGuard.count() / 1000), 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawClient() { close(fd); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Connected() const { return connected; }
  // True when the gate answered the read.
  bool Read() {
    ++transaction;
    const std::array<std::uint8_t, 12> request = {static_cast<std::uint8_t>(transaction >> 8),
                                                  static_cast<std::uint8_t>(transaction),
                                                  0,
                                                  0,
                                                  0,
                                                  6,
                                                  1,
                                                  4,
                                                  0,
                                                  0,
                                                  0,
                                                  1};
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(request.size()))
      return false;
    std::array<std::uint8_t, 11> reply{};
    for (std::size_t got = 0; got < reply.size();) {
      const ssize_t n = recv(fd, reply.data() + got, reply.size() - got, 0);
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    return reply[1] == static_cast<std::uint8_t>(transaction) && reply[7] == 4 && reply[8] == 2;
  }
  // True when the gate closed the connection.
  bool Closed() {
    std::uint8_t byte = 0;
    const ssize_t n = recv(fd, &byte, 1, 0);
    return n == 0 || (n < 0 && errno == ECONNRESET);
  }

 private:
  int fd;
  bool connected = false;
  std::uint16_t transaction = 0;
};

class GateModbus : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder = MakeTempFolder("qx4gate-mb-");
};

TEST_F(GateModbus, ServesEachAdapterAsAUnitReadOnly) {
  if (!PymodbusAvailable()) GTEST_SKIP() << "python3-pymodbus is not installed (scripts/bootstrap)";
  qx4sim::Options c;
  c.segments = 5;
  c.scene = qx4sim::SceneKind::Still;
  c.rate = 100;
  qx4sim::Simulator first(SimOnLoopback(c));
  qx4sim::Options q;
  q.family = 'q';
  q.segments = 17;
  q.scene = qx4sim::SceneKind::Still;
  q.rate = 100;
  qx4sim::Simulator second(SimOnLoopback(q));
  ASSERT_TRUE(first.Start() && second.Start());
  const HeldLoopbackPort held;
  const int port = held.Number();
  ChildProcess gate({QX4GATE_PATH, "--modbus", std::to_string(port), "--adapter",
                     "c=127.0.0.1:" + std::to_string(first.TcpPort()), "--adapter",
                     "q=127.0.0.1:" + std::to_string(second.TcpPort())},
                    (folder / "gate.log").string());
  ASSERT_TRUE(gate.WaitForLog("c online", kGuard)) << gate.Log();
  ASSERT_TRUE(gate.WaitForLog("q online", kGuard)) << gate.Log();

  const struct {
    int unit;
    int beams;
    std::string dark;
  } units[] = {{1, 105, "27"}, {2, 102, "27"}};
  for (const auto& u : units) {
    // Online comes with the identification; the first beam array may follow a moment later,
    // so the client reads again until the unit's measures are there.
    const std::string probe = std::string(kPython) + " " + QX4_MODBUS_PROBE + " " +
                              std::to_string(port) + " " + std::to_string(u.unit) + " " +
                              std::to_string(u.beams) + " 3";
    const std::string noData = "1 " + std::to_string(u.beams) + " 0 ";
    ProgramRun run = RunProgram(probe);
    for (const auto end = std::chrono::steady_clock::now() + kGuard;
         run.exitCode == 0 && Field(run.output, "registers").rfind(noData, 0) == 0 &&
         std::chrono::steady_clock::now() < end;) {
      run = RunProgram(probe);
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string expected = StillBeams(u.beams);
    // Top and bottom dark beams, 1-based, are the measures of a beam array.
    const int top = 3 * u.beams / 4 + 1;
    const int bottom = u.beams / 4 + 1;
    const std::string registers = Field(run.output, "registers");
    EXPECT_EQ(registers.rfind("1 " + std::to_string(u.beams) + " " + std::to_string(top) + " " +
                                  std::to_string(bottom) + " " + u.dark + " ",
                              0),
              0u)
        << registers;
    EXPECT_EQ(Field(run.output, "inputs"), expected);
    EXPECT_EQ(Field(run.output, "past_last_beam"), "error");
    EXPECT_EQ(Field(run.output, "write_register"), "1");  // illegal function
    EXPECT_EQ(Field(run.output, "write_coil"), "1");
    EXPECT_EQ(Field(run.output, "read_holding"), "1");
    EXPECT_EQ(Field(run.output, "missing_unit"), "10");  // gateway path unavailable
  }
  // Nothing a client sent reached a curtain.
  for (const char letter : std::string("DEGHJK")) {
    EXPECT_EQ(first.CommandsReceived(letter) + second.CommandsReceived(letter), 0);
  }
  gate.Signal(SIGTERM);
  EXPECT_EQ(gate.Wait(kGuard), 0);
  first.Stop();
  second.Stop();
}

TEST_F(GateModbus, ANewClientTakesTheSlotOfTheOneLongestWithoutARequest) {
  const HeldLoopbackPort held;
  const int port = held.Number();
  ChildProcess gate({QX4GATE_PATH, "--modbus", std::to_string(port), "--adapter",
                     "a=127.0.0.1:" + LoopbackServer::ClosedPortText()},
                    (folder / "gate.log").string());
  ASSERT_TRUE(gate.WaitForLog("modbus: serving on", kGuard)) << gate.Log();
  constexpr int kSlots = 32;
  std::vector<std::unique_ptr<RawClient>> idle;
  // Each served once, in turn; then the first again: the second is now the longest idle.
  for (int i = 0; i < kSlots; ++i) {
    idle.push_back(std::make_unique<RawClient>(port));
    ASSERT_TRUE(idle.back()->Connected() && idle.back()->Read()) << i;
  }
  ASSERT_TRUE(idle[0]->Read());

  RawClient newcomer(port);
  ASSERT_TRUE(newcomer.Connected());
  EXPECT_TRUE(newcomer.Read());
  EXPECT_TRUE(idle[1]->Closed());
  EXPECT_TRUE(idle[0]->Read());
  EXPECT_TRUE(idle[2]->Read());
  gate.Signal(SIGTERM);
  EXPECT_EQ(gate.Wait(kGuard), 0);
}

}  // namespace
}  // namespace qx4::test
