// One adapter's link in virtual time: the waits between attempts, and how soon
// a silent or garbling curtain is given up, by the core's own reply bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <vector>

#include "LoopbackServer.h"
#include "ScriptedAdapter.h"
#include "device/DeviceConstants.h"
#include "gate/AdapterLink.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4::gate {
namespace {

using namespace std::chrono_literals;

// A log whose lines carry the virtual time at which they were written.
class TimedLines : public std::stringbuf {
 public:
  explicit TimedLines(const VirtualTimePlatform& clock) : platform(clock) {}
  struct Line {
    double ms;
    std::string text;
  };
  std::vector<Line> lines;

 protected:
  int sync() override {
    std::string text = str();
    str("");
    for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1)) {
      lines.push_back({platform.ElapsedMs(), text.substr(0, end)});
    }
    return 0;
  }

 private:
  const VirtualTimePlatform& platform;
};

struct Report {
  double ms;
  AdapterStatus status;
};

class RecordingFeed : public LiveFeed {
 public:
  explicit RecordingFeed(const VirtualTimePlatform& clock) : platform(clock) {}
  void OnStatus(int, const AdapterStatus& status) override {
    reports.push_back({platform.ElapsedMs(), status});
  }
  void OnSample(int, const LiveSample&) override { ++samples; }
  std::vector<Report> reports;
  int samples = 0;

 private:
  const VirtualTimePlatform& platform;
};

// Feeds bytes that frame nothing to the link every millisecond, as a garbling curtain does.
class Garbler : public TimerClient {
 public:
  Garbler(VirtualTimePlatform& loop, CVirtualQX4& device) : platform(loop), core(device) {}
  ~Garbler() override { platform.StopTimers(this); }
  void Start() { platform.StartTimer(this, 1, 1); }
  void OnTimer(int) override {
    const std::uint8_t junk[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    core.Link().OnBytesReceived(junk, sizeof junk);
  }

 private:
  VirtualTimePlatform& platform;
  CVirtualQX4& core;
};

class AdapterLinkTest : public ::testing::Test {
 protected:
  void Open(const std::string& port) {
    address = {"press1", "127.0.0.1", std::stoi(port)};
    link = std::make_unique<AdapterLink>(platform, device, 0, address, feed, log, stopping);
    link->Start();
  }
  // Runs until the link reports `online`, at most `limitMs` of virtual time.
  const Report* RunUntilReport(bool online, double limitMs) {
    const std::size_t seen = feed.reports.size();
    const double end = platform.ElapsedMs() + limitMs;
    while (platform.ElapsedMs() < end) {
      platform.RunFor(10ms);
      for (std::size_t i = seen; i < feed.reports.size(); ++i) {
        if (feed.reports[i].status.online == online) return &feed.reports[i];
      }
    }
    return nullptr;
  }
  void TearDown() override { link.reset(); }

  VirtualTimePlatform platform;
  CVirtualQX4 device{platform};
  test::ScriptedAdapter adapter{platform, device};
  RecordingFeed feed{platform};
  TimedLines lines{platform};
  std::ostream logStream{&lines};
  GateLog log{logStream, true};
  std::atomic<bool> stopping{false};
  AdapterAddress address;
  std::unique_ptr<AdapterLink> link;
};

TEST_F(AdapterLinkTest, WaitsOneTwoFourUpToThirtySecondsBetweenAttempts) {
  Open(test::LoopbackServer::ClosedPortText());
  platform.RunFor(150s);
  std::vector<double> waits;
  double failedAt = -1;
  for (const auto& line : lines.lines) {
    if (line.text.find("next attempt in") != std::string::npos) failedAt = line.ms;
    if (line.text.find("connecting to") != std::string::npos && failedAt >= 0) {
      waits.push_back(line.ms - failedAt);
    }
  }
  ASSERT_GE(waits.size(), 7u);
  waits.resize(7);
  EXPECT_EQ(waits, (std::vector<double>{1000, 2000, 4000, 8000, 16000, 30000, 30000}));
  // One line for the change of state, not one per failed attempt.
  int offlineLines = 0;
  for (const auto& line : lines.lines) {
    offlineLines += line.text.find("press1 offline: could not connect") != std::string::npos;
  }
  EXPECT_EQ(offlineLines, 1);
}

TEST_F(AdapterLinkTest, ASilentCurtainGoesOfflineOnceItsIdentificationGetsNoReply) {
  Open(adapter.PortText());
  const Report* online = RunUntilReport(true, 10000);
  ASSERT_TRUE(online);
  EXPECT_EQ(online->status.model->beamCount, 105);
  const double onlineAt = online->ms;
  adapter.drop = "C";
  const Report* offline = RunUntilReport(false, 60000);
  ASSERT_TRUE(offline);
  // Silence for kSilenceMs (noticed within a watch tick), then five transmissions of
  // 'C' each waiting ReplyWaitMs, after the identification's first delay and wake-up.
  const double after = offline->ms - onlineAt;
  EXPECT_GE(after, AdapterLink::kSilenceMs + 5 * 2500.0);
  EXPECT_LE(after, AdapterLink::kSilenceMs + 500 + 5 * 2500.0 + 500 + 100 * 56.0);
  EXPECT_NE(offline->status.reason.find("no reply to 'C'"), std::string::npos)
      << offline->status.reason;
  EXPECT_EQ(offline->status.model->beamCount, 105);  // the last identification stays
  // It only ever asked who the curtain is and read its mask.
  EXPECT_EQ(adapter.letters.find_first_not_of("CI"), std::string::npos) << adapter.letters;
}

TEST_F(AdapterLinkTest, AGarblingCurtainGoesOfflineAfterTheCoresThreeIdentifications) {
  Open(adapter.PortText());
  ASSERT_TRUE(RunUntilReport(true, 10000));
  const double garbleFrom = platform.ElapsedMs();
  adapter.drop = "C";
  Garbler garbler(platform, device);
  garbler.Start();
  const Report* offline = RunUntilReport(false, 120000);
  ASSERT_TRUE(offline);
  // The supervision's second without a message, then three identifications, each
  // five transmissions ReplyWaitMs apart.
  const double after = offline->ms - garbleFrom;
  EXPECT_GE(after, 1000 + 3 * 5 * 2500.0);
  EXPECT_LE(after, 1000 + 3 * (5 * 2500.0 + 500 + 100 * 56.0) + 500);
  EXPECT_EQ(feed.samples, 0);
}

// The longest one command of the core waits once its first frame went out: every
// transmission a reply wait after its wake-up bytes, none of which the peer answers.
constexpr double kCommandBoundMs =
    device::MaxTransmissions *
    (device::ReplyWaitMs +
     device::MinWakeUpBytes *
         (device::WakeUpBaseMs +
          *std::max_element(device::WakeUpSpreadMs.begin(), device::WakeUpSpreadMs.end())));

struct MuteCase {
  const char* when;
  int fromFrame;  // the first frame left unanswered, counted from the connect
  bool online;    // whether the link was on line before
  const char* reason;
};

// The frames are the connect's 'C' and 'I', then a 'C' after every silence of kSilenceMs.
const MuteCase kMuteCases[] = {
    {"during the connect's identification", 1, false, "no reply to 'C'"},
    {"between the identification and the mask", 2, false, "no reply to 'I'"},
    {"right after going on line", 3, true, "no reply to 'C'"},
    {"after a silence that the curtain still answered", 4, true, "no reply to 'C'"},
};

TEST_F(AdapterLinkTest, APeerThatFallsMuteAtAnyMomentIsOfflineWithinOneCommandsBound) {
  for (const MuteCase& c : kMuteCases) {
    SCOPED_TRACE(c.when);
    TearDown();
    feed.reports.clear();
    adapter.drop.clear();
    int frames = 0;
    double mutedAt = -1;
    adapter.onFrame = [&](char) {
      if (++frames != c.fromFrame) return;
      adapter.drop = "CDEGHIJK";
      mutedAt = platform.ElapsedMs();
    };
    Open(adapter.PortText());
    const Report* offline = nullptr;
    for (const double end = platform.ElapsedMs() + 120000;
         !offline && platform.ElapsedMs() < end;) {
      platform.RunFor(10ms);
      const auto first = std::find_if(
          feed.reports.begin(), feed.reports.end(),
          [](const Report& r) { return !r.status.online && r.status.reason != "connecting"; });
      if (first != feed.reports.end()) offline = &*first;
    }
    ASSERT_TRUE(offline);
    ASSERT_GE(mutedAt, 0);
    EXPECT_LE(offline->ms - mutedAt, kCommandBoundMs);
    EXPECT_NE(offline->status.reason.find(c.reason), std::string::npos) << offline->status.reason;
    const bool wasOnline = std::any_of(feed.reports.begin(), feed.reports.end(),
                                       [](const Report& r) { return r.status.online; });
    EXPECT_EQ(wasOnline, c.online);
  }
  adapter.onFrame = nullptr;
}

}  // namespace
}  // namespace qx4::gate
