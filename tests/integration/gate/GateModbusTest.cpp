// The Modbus server read by an independent client (Debian's python3-pymodbus):
// registers and beam inputs against the simulator's scene, writes refused, an
// unknown unit id an error.
#include "GateFixture.h"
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
  const int port = FreeLoopbackPort();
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

}  // namespace
}  // namespace qx4::test
