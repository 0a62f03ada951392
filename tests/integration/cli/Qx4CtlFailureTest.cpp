// qx4ctl when things go wrong: files it must not read, records no field allows,
// refused identifications, lost links, and SIGINT/SIGTERM in every phase.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BlackHole.h"
#include "CtlRun.h"
#include "Frames.h"
#include "LoopbackServer.h"
#include "SimOnLoopback.h"
#include "cli/ExitCode.h"
#include "cli/Qx4Ctl.h"
#include "sim/Simulator.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using qx4::test::Bytes;
using qx4::test::Frame;
using Record = std::array<std::uint8_t, 7>;
// How long a run may take before the test calls it hung; no bound on its speed.
constexpr auto kHangGuard = 60s;

// The record the simulator starts with: baud index 3, measure 1, delay 100. Tests compare against
// it to show that a refused command changed nothing on the adapter.
const Record kDefault{1, 3, 1, 0, 0, 0, 100};

using qx4::test::CtlRun;
using qx4::test::RunCtlAt;

// An empty needle would count as found, so callers pass a complete frame.
bool Contains(const Bytes& haystack, const Bytes& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
         haystack.end();
}

// A configuration file of schema 4 for a 21-beam curtain holding `record`.
std::vector<char> FileWith(const Record& record) {
  // The 11 is the length of the name that follows, low byte first. Header and name take 6 + 11 =
  // 17 bytes, the beam count 4 and the record 7, so the mask begins at offset 28.
  std::vector<char> file{'\xFF', '\xFF', 4, 0, 11, 0};
  const std::string name = "CVirtualQX4";
  file.insert(file.end(), name.begin(), name.end());
  file.insert(file.end(), {21, 0, 0, 0});
  file.insert(file.end(), record.begin(), record.end());
  // Fills the remaining 76 - 28 = 48 bytes with zeros: an empty TEACH-IN mask.
  file.resize(76, 0);
  return file;
}

class CtlFailures : public ::testing::Test {
 protected:
  void SetUp() override { Start({}); }
  void TearDown() override {
    sim->Stop();
    fs::remove_all(folder);
  }
  void Start(qx4sim::Options options) {
    if (sim) sim->Stop();
    sim = std::make_unique<qx4sim::Simulator>(qx4::test::SimOnLoopback(options));
    ASSERT_TRUE(sim->Start()) << sim->Error();
  }
  CtlRun Ctl(std::vector<std::string> args) {
    return RunCtlAt(std::to_string(sim->TcpPort()), std::move(args));
  }

  // mkdtemp writes the chosen name into its argument, so that must be a writable array and not a
  // literal. The path copies the text before the array goes out of scope.
  fs::path folder = [] {
    char name[] = "/tmp/qx4ctl-failures-XXXXXX";
    return fs::path(mkdtemp(name));
  }();
  std::unique_ptr<qx4sim::Simulator> sim;
};

TEST_F(CtlFailures, LoadRefusesWhatIsNoReadableFile) {
  fs::create_directory(folder / "folder.QX4");
  ASSERT_EQ(mkfifo((folder / "fifo.QX4").c_str(), 0600), 0);  // opening it would block
  fs::create_symlink("/dev/zero", folder / "zero.QX4");
  for (const char* name : {"folder", "fifo", "zero", "missing"}) {
    const CtlRun r = Ctl({"load", (folder / name).string()});
    EXPECT_EQ(r.code, qx4::cli::ExitFile) << name;
    EXPECT_NE(r.err.find("Can't open file!"), std::string::npos) << r.err;
  }
  EXPECT_EQ(sim->Connections(), 0) << "a file that cannot be read is found before connecting";
}

// The page refuses these bytes field by field; --raw and a loaded file must too.
TEST_F(CtlFailures, RecordRulesHoldOnEveryUploadPath) {
  // Nothing transmitted or no measure: within the scan cycle, so only the
  // record's own rules can refuse them.
  const std::pair<const char*, Record> bad[] = {
      {"00 09 01 00 00 00 64", {0, 9, 1, 0, 0, 0, 100}},     // baud index
      {"00 03 01 00 07 00 64", {0, 3, 1, 0, 7, 0, 100}},     // sending mode
      {"00 03 01 00 00 00 FA", {0, 3, 1, 0, 0, 0, 250}},     // delay
      {"1D 03 00 00 00 00 64", {0x1D, 3, 0, 0, 0, 0, 100}},  // bits 2 to 4
  };
  for (const auto& [hex, record] : bad) {
    sim->SetRecord(kDefault);
    CtlRun r = Ctl({"write-config", "--raw", hex});
    EXPECT_EQ(r.code, qx4::cli::ExitRefused) << hex << '\n' << r.err;
    EXPECT_NE(r.err.find("no field allows"), std::string::npos) << r.err;
    EXPECT_EQ(sim->Record(), kDefault) << hex;

    const auto file = FileWith(record);
    std::ofstream(folder / "bad.QX4", std::ios::binary).write(file.data(), 76);
    r = Ctl({"load", (folder / "bad.QX4").string()});
    EXPECT_EQ(r.code, qx4::cli::ExitRefused) << hex << '\n' << r.err;
    EXPECT_EQ(sim->Record(), kDefault) << hex;
    EXPECT_FALSE(sim->Configuring());
  }
  CtlRun r = Ctl({"write-config", "--raw", "00 03 01 00 07 00 64", "--force"});
  EXPECT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  EXPECT_EQ(sim->Record(), (Record{0, 3, 1, 0, 7, 0, 100}));
  const auto file = FileWith({0, 3, 1, 0, 0, 0, 250});
  std::ofstream(folder / "bad.QX4", std::ios::binary).write(file.data(), 76);
  r = Ctl({"load", (folder / "bad.QX4").string(), "--force"});
  EXPECT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  EXPECT_EQ(sim->Record(), (Record{0, 3, 1, 0, 0, 0, 250}));
}

TEST_F(CtlFailures, RefusedIdentificationSaysWhatWasRefused) {
  qx4::test::LoopbackServer adapter;
  std::thread answer([&] {
    if (!adapter.Accept()) return;
    Bytes seen;
    while (!Contains(seen, Frame('C'))) {
      const Bytes more = adapter.Receive(1, 5000);
      if (more.empty()) return;
      seen.insert(seen.end(), more.begin(), more.end());
    }
    adapter.Send(Frame('c', {22, 0x80, 1, 3, 1, 0, 0, 0, 100}));
  });
  const CtlRun r = RunCtlAt(adapter.PortText(), {"identify"});
  answer.join();
  EXPECT_EQ(r.code, qx4::cli::ExitNoReply);
  EXPECT_NE(r.err.find("identification refused: 'c' reply"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("with 22 beams"), std::string::npos) << r.err;
}

TEST_F(CtlFailures, ReopenTheAdapterNeverKeepsIsALostLink) {
  qx4sim::Options options;
  options.holdClosedMs = 600000;
  Start(options);
  const CtlRun r = Ctl({"write-config", "--default", "--force"});  // index 3: reopens
  EXPECT_EQ(r.code, qx4::cli::ExitConnect) << r.err;
  EXPECT_NE(r.err.find("link lost"), std::string::npos) << r.err;
  EXPECT_EQ(sim->Record(), kDefault);
}

// The adapter hangs up at the request: a lost link, not a missing data message.
TEST_F(CtlFailures, RequestOnALinkTheAdapterClosesIsALostLink) {
  qx4::test::LoopbackServer adapter;
  std::thread play([&] {
    if (!adapter.Accept()) return;
    Bytes seen;
    const auto await = [&](const Bytes& command) {
      while (!Contains(seen, command)) {
        const Bytes more = adapter.Receive(1, 5000);
        if (more.empty()) return false;
        seen.insert(seen.end(), more.begin(), more.end());
      }
      return true;
    };
    if (!await(Frame('C'))) return;
    // Remote programming mode, sending on request; 11 segments of 21 beams.
    adapter.Send(Frame('c', {231, 0x80, 1, 3, 8, 0, 2, 0, 100}));
    if (!await(Frame('I'))) return;
    adapter.Send(Frame('i', Bytes(33, 0)));
    if (!await(Bytes{0x1B, 'F'})) return;
    adapter.HangUp();
  });
  const CtlRun r = RunCtlAt(adapter.PortText(), {"request"});
  play.join();
  EXPECT_EQ(r.code, qx4::cli::ExitConnect) << r.err;
  EXPECT_NE(r.err.find("was lost"), std::string::npos) << r.err;
}

// Interrupts until the run ends (an interrupt may come before the run listens
// for it). Whether the interrupt ended it, and not a time-out, the exit code tells.
CtlRun InterruptUntilDone(std::future<CtlRun>& run, int signal) {
  const auto bound = std::chrono::steady_clock::now() + kHangGuard;
  while (run.wait_for(20ms) != std::future_status::ready) {
    if (std::chrono::steady_clock::now() > bound) {
      ADD_FAILURE() << "not ended by the interrupt";
      break;
    }
    qx4::cli::Interrupt(signal);
  }
  return run.get();
}

TEST_F(CtlFailures, InterruptEndsAConnectToAVanishedAdapter) {
  qx4::test::BlackHole hole;
  auto run =
      std::async(std::launch::async, [&] { return RunCtlAt(hole.PortText(), {"identify"}); });
  const CtlRun r = InterruptUntilDone(run, SIGINT);
  EXPECT_EQ(r.code, 128 + SIGINT) << r.err;
  EXPECT_NE(r.err.find("interrupted"), std::string::npos) << r.err;
}

TEST_F(CtlFailures, InterruptInsideASessionStillClosesIt) {
  qx4sim::Options options;
  options.dropLetters = "G";  // read-config then waits for its retries
  Start(options);
  auto run = std::async(std::launch::async, [&] { return Ctl({"read-config"}); });
  while (!Contains(sim->ReceivedBytes(), Frame('G'))) {
    ASSERT_NE(run.wait_for(10ms), std::future_status::ready) << run.get().err;
  }
  ASSERT_TRUE(sim->Configuring());
  const CtlRun r = InterruptUntilDone(run, SIGTERM);
  EXPECT_EQ(r.code, 128 + SIGTERM) << r.err;
  EXPECT_TRUE(Contains(sim->ReceivedBytes(), Frame('E')));
  EXPECT_FALSE(sim->Configuring()) << "the session was closed";
}

// The executable itself: SIGTERM reaches its own handling, not the default one.
TEST(CtlExecutableSignals, SigtermEndsTheRunWithItsOwnExitCode) {
  qx4::test::BlackHole hole;
  const pid_t child = fork();
  if (child == 0) {
    const std::string port = hole.PortText();
    execl(QX4CTL_PATH, QX4CTL_PATH, "--port", port.c_str(), "identify", nullptr);
    _exit(127);
  }
  // Once its handler is installed, SIGTERM is the program's to handle.
  const auto handling = [child] {
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("SigCgt:", 0) == 0) {
        return (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGTERM - 1))) != 0;
      }
    }
    return false;
  };
  const auto bound = std::chrono::steady_clock::now() + kHangGuard;
  while (!handling() && std::chrono::steady_clock::now() < bound) std::this_thread::sleep_for(5ms);
  int status = 0;
  pid_t ended = 0;
  while (ended == 0 && std::chrono::steady_clock::now() < bound) {
    kill(child, SIGTERM);
    std::this_thread::sleep_for(20ms);
    ended = waitpid(child, &status, WNOHANG);
  }
  if (ended == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "SIGTERM did not end it";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}

}  // namespace
