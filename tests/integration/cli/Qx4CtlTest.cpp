// qx4ctl against the simulated adapter on loopback: the in-process entry for
// most cases, the real executable for its exit code and help.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CtlRun.h"
#include "FrameBytes.h"
#include "LoopbackServer.h"
#include "ProgramRun.h"
#include "SimOnLoopback.h"
#include "TempFolder.h"
#include "cli/ExitCode.h"
#include "cli/Qx4Ctl.h"
#include "sim/Simulator.h"

namespace {

using qx4::cli::RunQx4Ctl;
using qx4::test::CtlRun;

// Every test here gets its own simulator, already started with default options, and its own
// temporary folder. Ctl runs the client in-process against that simulator, and the tests then
// compare two views of the same run: what the client printed and returned, and what the simulator
// now holds (record, TEACH-IN mask, open configuration session). A test that needs other options
// calls StartSim again before its first Ctl.
class Qx4CtlTest : public ::testing::Test {
 protected:
  void SetUp() override { StartSim(qx4sim::Options{}); }
  void TearDown() override {
    sim->Stop();
    std::filesystem::remove_all(folder);
  }

  void StartSim(qx4sim::Options options) {
    // SetUp has already started a simulator, so a test's own StartSim gets here with one running.
    // It is stopped before its replacement is built.
    if (sim) sim->Stop();
    sim = std::make_unique<qx4sim::Simulator>(qx4::test::SimOnLoopback(options));
    ASSERT_TRUE(sim->Start()) << sim->Error();
  }

  CtlRun Ctl(std::vector<std::string> args) {
    // The port is read anew for each run, because StartSim may have put another simulator in place
    // since the last one.
    return qx4::test::RunCtlAt(std::to_string(sim->TcpPort()), std::move(args));
  }

  std::filesystem::path folder = qx4::test::MakeTempFolder("qx4ctl-test-");
  std::unique_ptr<qx4sim::Simulator> sim;
};

using qx4::test::LoopbackServer;

TEST_F(Qx4CtlTest, IdentifyPrintsModelAndRecord) {
  const CtlRun r = Ctl({"identify"});
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  EXPECT_NE(r.out.find("beams-per-segment: 21\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("beams: 231\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("programming-mode: remote\n"), std::string::npos) << r.out;
  // The record prints as hex bytes: the final 64 is the delay of 100.
  EXPECT_NE(r.out.find("record: 01 03 01 00 00 00 64\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("scan-cycle-ms: 27\n"), std::string::npos) << r.out;
}

TEST_F(Qx4CtlTest, ReadConfigInsideASession) {
  // The third byte selects measure1 and the fifth the sending mode. The delay of 150 must come
  // back as 96 in hex.
  sim->SetRecord({0x03, 2, 4, 0, 1, 0x44, 150});
  const CtlRun r = Ctl({"read-config"});
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  EXPECT_NE(r.out.find("record: 03 02 04 00 01 44 96\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("measure1: Bottom Beam Dark\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("sending-mode: dig-change\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("transmission: ascii\n"), std::string::npos) << r.out;
  EXPECT_FALSE(sim->Configuring());
}

TEST_F(Qx4CtlTest, WriteConfigByFieldsAndRaw) {
  // 57600 to 19200 baud with a measure: 23 ms per scan cycle, refused without --force.
  const std::vector<std::string> edit{"write-config",  "--baud",         "19200",     "--measure1",
                                      "Top Beam Dark", "--sending-mode", "ana-change"};
  CtlRun r = Ctl(edit);
  EXPECT_EQ(r.code, qx4::cli::ExitRefused) << r.err;
  EXPECT_NE(r.err.find("exceeds 20ms/scan cycle"), std::string::npos) << r.err;
  // A refused edit must leave the record exactly as it was, with no session left open.
  EXPECT_EQ(sim->Record(), (std::array<std::uint8_t, 7>{1, 3, 1, 0, 0, 0, 100}));
  EXPECT_FALSE(sim->Configuring());

  std::vector<std::string> forced = edit;
  forced.push_back("--force");
  r = Ctl(forced);
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  // Only the edited fields change: 19200 baud is index 1 in the second byte, Top Beam Dark is 2 in
  // the third, ana-change is 3 in the fifth. The other four bytes keep their old values.
  EXPECT_EQ(sim->Record(), (std::array<std::uint8_t, 7>{1, 1, 2, 0, 3, 0, 100}));

  // A raw record replaces all seven bytes at once; 32 in hex is the delay of 50. With a first byte
  // of 0 nothing is transmitted, so it needs no --force.
  r = Ctl({"write-config", "--raw", "00 03 00 00 02 B0 32"});
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  EXPECT_EQ(sim->Record(), (std::array<std::uint8_t, 7>{0x00, 3, 0, 0, 2, 0xB0, 50}));
  EXPECT_FALSE(sim->Configuring());
}

TEST_F(Qx4CtlTest, TeachInWriteAndRead) {
  CtlRun r = Ctl({"write-teachin", "--sections", "1-3,22"});
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  // The mask has three bytes per segment of 21 beams, the lowest beams in the last of the three.
  // Beam 22 is (22 - 1) / 21 = segment 1, bit 0, so it lies in byte 1 * 3 + 2 = 5.
  const auto mask = sim->TeachIn();
  EXPECT_EQ(mask[2], 0x07);  // beams 1 to 3: bits 0 to 2 of segment 0's last byte
  EXPECT_EQ(mask[5], 0x01);  // beam 22: first beam of segment 1
  r = Ctl({"read-teachin"});
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  EXPECT_NE(r.out.find("sections: 1-3,22\n"), std::string::npos) << r.out;
}

TEST_F(Qx4CtlTest, SaveAndLoadRoundTrip) {
  std::array<std::uint8_t, 48> mask{};
  // Bytes 0 and 32 are the first and last of the 33 that 11 segments fill, so a mask shifted or
  // cut short shows. 0x1F fills the first byte of a segment, which has 21 - 16 = 5 beams.
  mask[0] = 0x1F;
  mask[32] = 0x80;
  sim->SetTeachIn(mask);
  sim->SetRecord({0x00, 3, 8, 0, 0, 0x02, 20});  // nothing transmitted: within the scan cycle
  const std::string chosen = (folder / "curtain.txt").string();
  CtlRun r = Ctl({"save", chosen});
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  // The .txt ending is replaced, not extended. The load below leaves the ending off, and .QX4 must
  // be added for it.
  const auto saved = folder / "curtain.QX4";
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(std::filesystem::file_size(saved), 76u);

  // Record and mask are both overwritten, so the values checked at the end can only have come from
  // the file.
  sim->SetRecord({1, 3, 1, 0, 0, 0, 100});
  sim->SetTeachIn({});
  r = Ctl({"load", (folder / "curtain").string()});
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  EXPECT_EQ(sim->Record(), (std::array<std::uint8_t, 7>{0x00, 3, 8, 0, 0, 0x02, 20}));
  EXPECT_EQ(sim->TeachIn()[0], 0x1F);
  EXPECT_EQ(sim->TeachIn()[32], 0x80);
  EXPECT_FALSE(sim->Configuring());
}

TEST_F(Qx4CtlTest, LoadRefusesAFileOfTheOtherFamily) {
  std::vector<char> file{'\xFF', '\xFF', 4, 0, 11, 0};
  const std::string name = "CVirtualQX4";
  file.insert(file.end(), name.begin(), name.end());
  // Beams per segment, low byte first: 6, where the simulated curtain has 21. The header before it
  // is the same as in a file that loads: two FF bytes, schema 4, and the name's length of 11.
  file.insert(file.end(), {6, 0, 0, 0});
  file.resize(76, 0);
  std::ofstream(folder / "six.QX4", std::ios::binary).write(file.data(), 76);
  const CtlRun r = Ctl({"load", (folder / "six.QX4").string()});
  // ExitFile, not ExitRefused: the file itself is turned down, before its record is a matter of
  // field rules or scan cycle.
  EXPECT_EQ(r.code, qx4::cli::ExitFile);
  EXPECT_NE(r.err.find("Can't open file!"), std::string::npos) << r.err;
  EXPECT_EQ(sim->Record(), (std::array<std::uint8_t, 7>{1, 3, 1, 0, 0, 0, 100}));
  EXPECT_FALSE(sim->Configuring());
}

TEST_F(Qx4CtlTest, WatchAndRequestPrintData) {
  CtlRun r = Ctl({"watch", "--count", "2"});
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out;
  // Searching backwards from position 0 can match only at the start, so this checks what the
  // output begins with.
  EXPECT_EQ(r.out.rfind("beams dark=", 0), 0u) << r.out;

  // Cyclical sending: the request is refused.
  r = Ctl({"request"});
  EXPECT_EQ(r.code, qx4::cli::ExitRefused) << r.err;
  sim->SetRecord({1, 3, 8, 0, 2, 0, 100});  // on request, total dark beams
  r = Ctl({"request"});
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  EXPECT_EQ(r.out.rfind("measures measure1=", 0), 0u) << r.out;
}

TEST_F(Qx4CtlTest, WatchTellsNothingWhenTheLinkDroppedNothing) {
  const CtlRun r = Ctl({"watch", "--count", "2"});
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  // The counterpart of WatchTellsTheFramesTheLinkDropped: on a clean link the drop counts must not
  // appear at all.
  EXPECT_EQ(r.err.find("dropped"), std::string::npos) << r.err;
}

TEST_F(Qx4CtlTest, FailuresHaveTheirExitCodes) {
  // 201 would fit the record's delay byte, so it is the option's own range that refuses it.
  CtlRun r = Ctl({"write-config", "--delay", "201"});
  EXPECT_EQ(r.code, qx4::cli::ExitUsage);
  r = Ctl({"write-config"});
  EXPECT_EQ(r.code, qx4::cli::ExitUsage);
  r = Ctl({"frobnicate"});
  EXPECT_EQ(r.code, qx4::cli::ExitUsage);
  r = Ctl({"write-config", "--baud", "4800"});
  EXPECT_EQ(r.code, qx4::cli::ExitUsage);
  EXPECT_NE(r.err.find("--baud expects 9600, 19200, 38400 or 57600, not '4800'"), std::string::npos)
      << r.err;
  EXPECT_EQ(sim->Connections(), 0);  // option errors show before connecting

  std::ostringstream out;
  std::ostringstream err;
  // Called directly, because Ctl would put in the port of the running simulator.
  EXPECT_EQ(RunQx4Ctl({"--port", LoopbackServer::ClosedPortText(), "identify"}, out, err),
            qx4::cli::ExitConnect);
  EXPECT_NE(err.str().find("Communication error!"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("could not connect to 127.0.0.1:"), std::string::npos) << err.str();
}

TEST_F(Qx4CtlTest, WatchEndsWithNoConnectionWhenTheAdapterClosesTheLink) {
  qx4sim::Options options;
  options.rate = 50;
  options.closeAfterBytes = 4000;  // a second or so of beam arrays after connecting
  StartSim(options);
  // Without --count nothing but the lost link is there to end this run. Some arrays must come
  // first, so the byte limit has to lie well beyond what connecting takes.
  const CtlRun r = Ctl({"watch"});
  EXPECT_NE(r.out.find("beams dark="), std::string::npos) << "watching had begun";
  EXPECT_EQ(r.code, qx4::cli::ExitConnect) << r.err;
  EXPECT_NE(r.err.find("was lost"), std::string::npos) << r.err;
}

// Accepts qx4ctl and answers its identification ('c', 105 beams) and its
// TEACH-IN read (a mask of zeros); false when qx4ctl went away first.
bool AnswerConnect(qx4::test::LoopbackServer& adapter) {
  if (!adapter.Accept()) return false;
  // The replies go out in the order qx4ctl asks, whatever the command was: its letter is not
  // looked at. 105 beams are 5 segments of 21.
  const qx4::test::Bytes replies[] = {
      qx4::test::Frame('c', {105, 0x00, 1, 3, 1, 0, 0, 0, 100}),
      qx4::test::Frame('i', qx4::test::Bytes(33, 0)),
  };
  for (const auto& frame : replies) {
    // Each command frame ends with its ETX and checksum; wake-up bytes come before it.
    for (std::vector<std::uint8_t> got; got.empty() || got.back() != 0x03;) {
      const auto b = adapter.Receive(1, 20000);
      if (b.empty()) return false;
      // Bytes before the ETX are thrown away; got stays empty until the ETX itself is stored,
      // which ends the loop.
      if (b[0] == 0x03) got = b;
    }
    // Left unread, a checksum that happened to be 0x03 would pass for the end of the next command,
    // and the second reply would go out too early.
    adapter.Receive(1, 20000);  // the checksum after it
    adapter.Send(frame);
  }
  return true;
}

// An adapter that answers the identification and the TEACH-IN read, then hangs
// with the connection open: nothing closes, nothing arrives.
TEST(Qx4CtlHungAdapter, WatchEndsWithNoConnection) {
  qx4::test::LoopbackServer adapter;
  std::thread serve([&] {
    if (!AnswerConnect(adapter)) return;
    // Reads and discards without answering, so the client has only the silence to go by. An empty
    // result, from a closed connection or 30 seconds without a byte, ends the thread.
    while (!adapter.Receive(1, 30000).empty()) {
    }
  });
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunQx4Ctl({"--port", adapter.PortText(), "watch"}, out, err);
  serve.join();  // ends when qx4ctl has closed the connection
  EXPECT_EQ(code, qx4::cli::ExitConnect) << err.str();
  EXPECT_NE(err.str().find("was lost"), std::string::npos) << err.str();
}

// An adapter that sends a beam array with a wrong checksum between two good ones.
// The scripted adapter's pace between beam arrays.
constexpr int kStreamIntervalMs = 20;

TEST(Qx4CtlScriptedAdapter, WatchTellsTheFramesTheLinkDropped) {
  qx4::test::LoopbackServer adapter;
  std::thread serve([&] {
    if (!AnswerConnect(adapter)) return;
    const auto beams = [](std::uint8_t first) {
      // Three bytes for each of the 5 segments announced in AnswerConnect; byte 2 holds the lowest
      // beams of the first segment.
      qx4::test::Bytes data(15, 0);
      data[2] = first;
      data.push_back(0x80);  // state byte
      return qx4::test::Frame('A', data);
    };
    qx4::test::Bytes spoiled = beams(0x02);
    // The checksum is the frame's last byte. Inverting all its bits makes it differ from the right
    // one whatever that was.
    spoiled.back() = static_cast<std::uint8_t>(~spoiled.back());
    adapter.Send(beams(0x01));
    adapter.Send(spoiled);
    // Arrays that come while qx4ctl still connects are taken before its watch
    // prints: the stream goes on, each array unlike the last, until qx4ctl hangs up.
    for (std::uint8_t first = 0x04; adapter.Send(beams(first)); first ^= 0x0C) {
      // Serves as the pause between arrays. The XOR with 0x0C turns 0x04 into 0x08 and back, so
      // neighbours always differ, and the loop ends when Send fails on the closed connection.
      adapter.Receive(1, kStreamIntervalMs);
    }
  });
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunQx4Ctl({"--port", adapter.PortText(), "watch", "--count", "2"}, out, err);
  serve.join();
  EXPECT_EQ(code, qx4::cli::ExitOk) << err.str() << out.str();
  // The spoiled array must count once as a bad checksum and nowhere else.
  EXPECT_NE(err.str().find("frames dropped by the link: bad checksum 1, overlong 0, queue full 0"),
            std::string::npos)
      << err.str();
}

TEST(Qx4CtlExecutable, ExitCodeAndHelp) {
  using qx4::test::RunProgram;
  // Error text is expected here and goes to the null device; only the exit code of the real
  // process counts.
  const std::string refused = std::string(QX4CTL_PATH) + " --port " +
                              LoopbackServer::ClosedPortText() + " identify 2>" +
                              qx4::test::kNullDevice;
  EXPECT_EQ(RunProgram(refused).exitCode, qx4::cli::ExitConnect);

  for (const char* command :
       {"", "identify", "watch", "read-config", "write-config", "read-teachin", "write-teachin",
        "request", "save", "load", "discover"}) {
    // The empty command gives the program's general help. No port is named, so help must work
    // without an adapter.
    const std::string help = std::string(QX4CTL_PATH) + " " + command + " --help";
    EXPECT_EQ(RunProgram(help).exitCode, 0) << command;
  }
}

}  // namespace
