// qx4ctl stats and history against the simulated adapter: the objects lie
// where the simulator's scene put them. (The image's pixels are read back by
// an independent decoder in tests/gui/history.)
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CtlRun.h"
#include "SimOnLoopback.h"
#include "TempFolder.h"
#include "cli/ExitCode.h"
#include "cli/Qx4Ctl.h"
#include "sim/Simulator.h"

namespace {

using qx4::test::CtlRun;

class Qx4CtlHistory : public ::testing::Test {
 protected:
  void TearDown() override {
    if (sim) sim->Stop();
    std::filesystem::remove_all(folder);
  }

  void StartSim(qx4sim::Options options) {
    sim = std::make_unique<qx4sim::Simulator>(qx4::test::SimOnLoopback(options));
    ASSERT_TRUE(sim->Start()) << sim->Error();
  }

  CtlRun Ctl(std::vector<std::string> args) {
    return qx4::test::RunCtlAt(std::to_string(sim ? sim->TcpPort() : 1), std::move(args));
  }

  std::filesystem::path folder = qx4::test::MakeTempFolder("qx4ctl-history-");
  std::unique_ptr<qx4sim::Simulator> sim;
};

struct StillCase {
  char family;
  int segments;
  const char* beams;  // of the one object: the still scene's dark beams, 1-based
};

class StillScene : public Qx4CtlHistory, public ::testing::WithParamInterface<StillCase> {};

// The still scene darkens beams n/4 .. n/2 - 1 and 3n/4 (0-based) from the first array on.
TEST_P(StillScene, StatsFindOneObjectOverTheSceneBeams) {
  const StillCase c = GetParam();
  qx4sim::Options o;
  o.scene = qx4sim::SceneKind::Still;
  o.family = c.family;
  o.segments = c.segments;
  StartSim(o);
  const CtlRun r = Ctl({"stats", "--seconds", "0.5"});
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  const std::regex expected(std::string("arrays [1-9][0-9]*\nobjects 1\n"
                                        "object 1: start 0\\.000 s, duration [0-9.]+ s, beams ") +
                            c.beams + "\n");
  EXPECT_TRUE(std::regex_match(r.out, expected)) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Models, StillScene,
                         ::testing::Values(StillCase{'c', 11, "58-174"},
                                           StillCase{'c', 16, "85-253"},
                                           StillCase{'q', 17, "26-77"}));

TEST_F(Qx4CtlHistory, HistoryWritesTheImageOfWhatCame) {
  StartSim({});
  const auto png = folder / "moving.png";
  const CtlRun r = Ctl({"history", "--seconds", "0.5", "--png", png.string()});
  ASSERT_EQ(r.code, qx4::cli::ExitOk) << r.err;
  EXPECT_TRUE(std::regex_search(r.out, std::regex("arrays [1-9][0-9]*\nbeams 231\n"))) << r.out;
  ASSERT_TRUE(std::filesystem::exists(png));
}

TEST_F(Qx4CtlHistory, UsageFileAndConnectionFailures) {
  EXPECT_EQ(Ctl({"stats"}).code, qx4::cli::ExitUsage);
  EXPECT_EQ(Ctl({"stats", "--seconds", "0"}).code, qx4::cli::ExitUsage);
  EXPECT_EQ(Ctl({"stats", "--seconds", "nan"}).code, qx4::cli::ExitUsage);
  EXPECT_EQ(Ctl({"history", "--seconds", "1"}).code, qx4::cli::ExitUsage);
  EXPECT_EQ(Ctl({"stats", "--seconds", "1"}).code, qx4::cli::ExitConnect);  // nobody listens

  StartSim({});
  const CtlRun r =
      Ctl({"history", "--seconds", "0.2", "--png", (folder / "no" / "x.png").string()});
  EXPECT_EQ(r.code, qx4::cli::ExitFile);
  EXPECT_NE(r.err.find("Can't save file!"), std::string::npos) << r.err;
}

// A curtain that sends only measures leaves no picture to write.
TEST_F(Qx4CtlHistory, HistoryWithoutBeamArraysIsNoReply) {
  qx4sim::Options o;
  o.record = {1, 3, 2, 3, 0, 0, 100};  // two computed measures: measure messages only
  StartSim(o);
  const CtlRun r = Ctl({"history", "--seconds", "0.3", "--png", (folder / "m.png").string()});
  EXPECT_EQ(r.code, qx4::cli::ExitNoReply) << r.out << r.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "m.png"));
}

}  // namespace
