// The request timing in virtual time, checked against the bytes on the wire.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "DeviceStateAccess.h"
#include "Frames.h"
#include "LoopbackServer.h"
#include "RecordingView.h"
#include "WireProbe.h"
#include "device/CVirtualQX4.h"
#include "device/DeviceConstants.h"
#include "device/StringTable.h"

namespace qx4 {
namespace {

using test::Bytes;
using test::Frame;

const std::set<double> kIntervals{26, 56, 28, 48, 30, 44, 32, 42, 36, 38};

bool IsInterval(double gap) {
  return kIntervals.count(gap) == 1;
}

// 105 beams, remote mode, default-like record without short protocol.
const Bytes kIdentReply{105, 0x80, 1, 3, 1, 0, 0, 0, 100};

class CommandTiming : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Link().OpenClient("127.0.0.1", peer.PortText().c_str()));
    ASSERT_TRUE(peer.Accept());
    core.Link().AttachWindow(&core);
    probe.onByte = [this](double, std::uint8_t b) { OnWireByte(b); };
    probe.Offset();
    start = platform.ElapsedMs();
  }

  double Now() const { return platform.ElapsedMs() - start; }

  void Feed(const Bytes& bytes) {
    core.Link().OnBytesReceived(bytes.data(), static_cast<int>(bytes.size()));
  }

  // Identifies the 105-beam curtain and starts the supervision with a beam array.
  void IdentifyAndSupervise() {
    replies['C'] = Frame('c', kIdentReply);
    ASSERT_TRUE(core.Identify());
    Bytes beams(15, 0);
    beams.push_back(0x80);
    Feed(Frame('A', beams));
  }

  std::vector<double> Times(std::uint8_t value) const {
    std::vector<double> out = probe.TimesOf(value);
    for (double& t : out) t -= start;
    return out;
  }

  // Frames the device object sent, by letter, in order.
  std::vector<std::uint8_t> sentLetters;
  // Answers by command letter, fed the moment the frame has been written.
  std::map<std::uint8_t, Bytes> replies;

  VirtualTimePlatform platform;
  test::LoopbackServer peer;
  CVirtualQX4 core{platform};
  test::WireProbe probe{platform, peer};
  double start = 0;

 private:
  void OnWireByte(std::uint8_t b) {
    if (pending.empty() && b != 0x02) return;  // wake-up bytes and raw requests
    pending.push_back(b);
    if (pending.size() < 2 || pending.size() < std::size_t{pending[1]} + 4u) return;
    const std::uint8_t letter = pending[2];
    pending.clear();
    sentLetters.push_back(letter);
    if (auto it = replies.find(letter); it != replies.end()) Feed(it->second);
  }
  Bytes pending;
};

TEST_F(CommandTiming, IdentifyAgainstSilentAdapterSendsFiveTimesWithWakeUpPhases) {
  const bool ok = core.Identify();
  const double closedAt = Now();

  EXPECT_FALSE(ok);
  // One wait, saying so, for all five transmissions and their wake-up phases.
  EXPECT_EQ(platform.ModalTexts(),
            std::vector<std::string>{LoadText(StringId::WaitingForConnection)});
  const auto wakes = Times(0x16);
  const auto frames = Times(0x02);
  ASSERT_EQ(frames.size(), 5u);
  ASSERT_EQ(wakes.size(), 15u);
  EXPECT_EQ(sentLetters, std::vector<std::uint8_t>(5, 'C'));
  EXPECT_DOUBLE_EQ(wakes[0], 500);
  for (std::size_t phase = 0; phase < 5; ++phase) {
    const double* w = &wakes[3 * phase];
    EXPECT_TRUE(IsInterval(w[1] - w[0])) << w[1] - w[0];
    EXPECT_TRUE(IsInterval(w[2] - w[1])) << w[2] - w[1];
    EXPECT_TRUE(IsInterval(frames[phase] - w[2])) << frames[phase] - w[2];
    if (phase > 0) {
      EXPECT_DOUBLE_EQ(w[0] - frames[phase - 1], 2500);
    }
  }
  EXPECT_DOUBLE_EQ(closedAt - frames[4], 2500);
  EXPECT_GE(closedAt, 13390);
  EXPECT_LE(closedAt, 13840);
  EXPECT_EQ(platform.ModalDepth(), 0);
}

TEST_F(CommandTiming, EndConfigurationRetriesWithoutWakeUp) {
  DeviceStateAccess::Of(core).sessionState = SessionState::Configuring;
  EXPECT_FALSE(core.EndConfiguration());

  EXPECT_TRUE(Times(0x16).empty());
  const auto frames = Times(0x02);
  ASSERT_EQ(frames.size(), 5u);
  for (std::size_t i = 0; i < frames.size(); ++i)
    EXPECT_DOUBLE_EQ(frames[i], 25 + 2500.0 * double(i));
  EXPECT_DOUBLE_EQ(Now(), 25 + 12500);
  EXPECT_EQ(sentLetters, std::vector<std::uint8_t>(5, 'E'));
  EXPECT_EQ(core.State().sessionState, SessionState::Configuring);
}

TEST_F(CommandTiming, CurtainStreamingWithoutPauseAbandonsAfterHundredWakeUpBytes) {
  DeviceStateAccess::Of(core).streaming = true;
  const Bytes noise{0x00};
  probe.onTick = [&](double) { Feed(noise); };

  EXPECT_FALSE(core.Identify());

  const auto wakes = Times(0x16);
  ASSERT_EQ(wakes.size(), 100u);
  EXPECT_TRUE(Times(0x02).empty());
  EXPECT_TRUE(IsInterval(Now() - wakes.back())) << Now() - wakes.back();
}

TEST_F(CommandTiming, WakeUpPhaseLastsUntilReceivedBytesPause) {
  DeviceStateAccess::Of(core).streaming = true;
  const Bytes noise{0x00};
  double lastFeed = 0;
  probe.onTick = [&](double) {
    if (Now() < 800) {
      Feed(noise);
      lastFeed = Now();
    }
  };
  replies['C'] = Frame('c', kIdentReply);

  EXPECT_TRUE(core.Identify());

  const auto wakes = Times(0x16);
  const auto frames = Times(0x02);
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_GT(wakes.size(), 3u);
  EXPECT_GE(wakes.back() - lastFeed, 100);
  EXPECT_LT(wakes[wakes.size() - 2] - lastFeed, 100);
  EXPECT_TRUE(IsInterval(frames[0] - wakes.back()));
  EXPECT_EQ(core.State().sessionState, SessionState::OnLine);
}

// A machine too slow for the stream: every drawing takes 2 ms while the curtain
// keeps the ring full with changing beam arrays. The command timers must still
// keep their schedule, up to the one message the loop takes between them.
TEST_F(CommandTiming, TimersKeepTheirScheduleWhileMessagesFloodASlowLoop) {
  replies['C'] = Frame('c', kIdentReply);
  ASSERT_TRUE(core.Identify());
  replies.clear();
  struct SlowView : test::RecordingView {
    VirtualTimePlatform* platform = nullptr;
    void DrawBeamField() override { platform->Spend(std::chrono::milliseconds(2)); }
  } view;
  view.platform = &platform;
  core.AttachView(&view);
  std::uint8_t counter = 0;
  probe.onTick = [&](double) {
    for (int i = 0; i < LinkEngine::kQueueSize; ++i) {
      Bytes beams(15, ++counter);
      beams.push_back(0x80);
      Feed(Frame('A', beams));
    }
  };
  const double calledAt = Now();

  EXPECT_FALSE(core.Identify());

  constexpr double kSlack = 2 + 1;  // one drawing, one probe tick
  auto wakes = Times(0x16);
  std::erase_if(wakes, [&](double t) { return t < calledAt; });
  ASSERT_EQ(wakes.size(), 100u);
  EXPECT_NEAR(wakes.front() - calledAt, 500, kSlack);
  for (std::size_t i = 1; i < wakes.size(); ++i) {
    const double gap = wakes[i] - wakes[i - 1];
    EXPECT_TRUE(gap >= 26 - kSlack && gap <= 56 + kSlack) << "gap " << i << ": " << gap;
  }
  EXPECT_LE(Now() - wakes.back(), 56 + kSlack);
  core.AttachView(nullptr);
}

// Beam arrays a millisecond apart come faster than the turns that take messages:
// they are taken two at a time, none lost and none kept waiting longer than a
// turn's spacing, so the window draws once for both. An array after a pause
// longer than that is taken the moment it arrives.
TEST_F(CommandTiming, ArraysFasterThanTheTurnsAreTakenTogetherAndALoneOneAtOnce) {
  replies['C'] = Frame('c', kIdentReply);
  ASSERT_TRUE(core.Identify());
  replies.clear();
  struct Case {
    int everyMs;
    double longestWaitMs;
    std::size_t arraysPerTurn;
  };
  for (const Case c : {Case{1, 2, 2}, Case{5, 0, 1}}) {
    SCOPED_TRACE(c.everyMs);
    struct TimedView : test::RecordingView {
      std::function<void()> onDraw;
      void DrawBeamField() override { onDraw(); }
    } view;
    std::vector<double> fed;
    std::vector<double> taken;
    view.onDraw = [&] { taken.push_back(Now()); };
    core.AttachView(&view);
    std::uint8_t counter = 0;
    probe.onTick = [&](double) {
      const auto tick = static_cast<long>(std::lround(Now()));
      if (fed.size() == 40 || tick % c.everyMs != 0) return;
      Bytes beams(15, ++counter);
      beams.push_back(0x80);
      fed.push_back(Now());
      Feed(Frame('A', beams));
    };
    platform.RunFor(std::chrono::milliseconds(40 * c.everyMs + 10));
    probe.onTick = nullptr;
    core.AttachView(nullptr);

    ASSERT_EQ(taken.size(), fed.size());
    EXPECT_EQ(core.Link().DropCounts().queueFull, 0);
    for (std::size_t i = 0; i < fed.size(); ++i) {
      EXPECT_LE(taken[i] - fed[i], c.longestWaitMs) << "array " << i;
    }
    const std::set<double> turns(taken.begin(), taken.end());
    EXPECT_LE(turns.size(), fed.size() / c.arraysPerTurn);
  }
}

TEST_F(CommandTiming, ReplyBetweenWakeUpBytesOfLaterPhaseEndsCommandAtOnce) {
  double answeredAt = -1;
  probe.onTick = [&](double) {
    const auto wakes = Times(0x16);
    // Ten milliseconds after the first wake-up byte of the second phase.
    if (answeredAt < 0 && wakes.size() == 4 && Now() >= wakes[3] + 10) {
      answeredAt = Now();
      Feed(Frame('c', kIdentReply));
    }
  };

  EXPECT_TRUE(core.Identify());

  EXPECT_DOUBLE_EQ(Now(), answeredAt);
  EXPECT_EQ(Times(0x16).size(), 4u);
  EXPECT_EQ(Times(0x02).size(), 1u);
  EXPECT_EQ(core.State().sessionState, SessionState::OnLine);
  platform.RunFor(std::chrono::seconds(3));
  EXPECT_EQ(Times(0x16).size(), 4u) << "nothing more is sent once the reply came";
}

// A frame too long to build is no command: the previous frame must not go out.
TEST_F(CommandTiming, CommandTooLongToFrameSendsNothing) {
  replies['C'] = Frame('c', kIdentReply);
  ASSERT_TRUE(core.Identify());
  const auto popups = platform.ModalTexts().size();
  const std::size_t sent = probe.log.size();
  const Bytes big(124, 0);
  EXPECT_FALSE(core.SendCommand('J', big.data(), 124, 25, false));
  platform.RunFor(std::chrono::seconds(3));
  EXPECT_EQ(probe.log.size(), sent);
  EXPECT_EQ(platform.ModalTexts().size(), popups);
}

TEST_F(CommandTiming, RequestDataWritesTwoRawBytesWithoutPopup) {
  const auto popups = platform.ModalTexts().size();
  EXPECT_TRUE(core.RequestData());
  platform.RunFor(std::chrono::milliseconds(2));
  ASSERT_EQ(probe.log.size(), 2u);
  EXPECT_EQ(probe.log[0].byte, 0x1B);
  EXPECT_EQ(probe.log[1].byte, 0x46);
  EXPECT_EQ(platform.ModalTexts().size(), popups);
}

TEST_F(CommandTiming, WriteCommandsCarryRecordAndTeachInMask) {
  DeviceStateAccess::Of(core).sessionState = SessionState::Configuring;
  core.SetConfigRecord({1, 3, 1, 0, 0, 0, 100});
  BeamArray edited{};
  edited[0] = 0x5A;
  core.SetTeachInMask(edited);
  replies['H'] = Frame('h');
  replies['J'] = Frame('j');
  EXPECT_TRUE(core.WriteConfiguration(false));
  EXPECT_TRUE(core.WriteTeachIn(false));

  Bytes wire;
  for (const auto& w : probe.log) wire.push_back(w.byte);
  Bytes expected = Frame('H', {1, 3, 1, 0, 0, 0, 100});
  Bytes mask(33, 0);  // 21-beam default model: 11 segments of 3 bytes
  mask[0] = 0x5A;
  const Bytes teach = Frame('J', mask);
  expected.insert(expected.end(), teach.begin(), teach.end());
  EXPECT_EQ(wire, expected);
}

// Every command operation: its letter, its first delay and whether wake-up
// bytes go ahead of it, read off the wire.
TEST_F(CommandTiming, EachCommandHasItsLetterFirstDelayAndWakeUp) {
  struct Case {
    const char* name;
    SessionState session;
    bool (*run)(CVirtualQX4&);
    std::uint8_t letter;
    Bytes reply;
    double firstDelayMs;
    bool wakeUp;
  };
  const Case cases[] = {
      {"Identify", SessionState::OffLine, [](CVirtualQX4& d) { return d.Identify(); }, 'C',
       Frame('c', kIdentReply), 500, true},
      {"EnterConfiguration", SessionState::OnLine,
       [](CVirtualQX4& d) { return d.EnterConfiguration(); }, 'D', Frame('d'), 25, true},
      {"EndConfiguration", SessionState::Configuring,
       [](CVirtualQX4& d) { return d.EndConfiguration(); }, 'E', Frame('e'), 25, false},
      {"ReadConfiguration", SessionState::Configuring,
       [](CVirtualQX4& d) { return d.ReadConfiguration(false); }, 'G', Frame('g', Bytes(7, 1)), 25,
       false},
      {"ReadConfigurationWakingUp", SessionState::Configuring,
       [](CVirtualQX4& d) { return d.ReadConfiguration(true); }, 'G', Frame('g', Bytes(7, 1)), 25,
       true},
      {"WriteConfiguration", SessionState::Configuring,
       [](CVirtualQX4& d) { return d.WriteConfiguration(false); }, 'H', Frame('h'), 25, false},
      {"ReadTeachIn", SessionState::Configuring,
       [](CVirtualQX4& d) { return d.ReadTeachIn(false); }, 'I', Frame('i', Bytes(33, 0)), 25,
       false},
      {"WriteTeachInWakingUp", SessionState::Configuring,
       [](CVirtualQX4& d) { return d.WriteTeachIn(true); }, 'J', Frame('j'), 25, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Timers half-way between the probe's ticks keep the stamps exact.
    if (std::fmod(platform.ElapsedMs(), 1.0) == 0) probe.Offset();
    DeviceStateAccess::Of(core).sessionState = c.session;
    DeviceStateAccess::Of(core).recordedBaudIndex = core.State().configRecord[1];  // no reopening
    replies.clear();
    replies[c.letter] = c.reply;
    const std::size_t firstByte = probe.log.size();
    const double calledAt = Now();

    EXPECT_TRUE(c.run(core));

    ASSERT_GT(probe.log.size(), firstByte);
    EXPECT_DOUBLE_EQ(probe.log[firstByte].ms - start - calledAt, c.firstDelayMs);
    std::size_t wakes = 0;
    std::size_t at = firstByte;
    for (; at < probe.log.size() && probe.log[at].byte == 0x16; ++at) ++wakes;
    EXPECT_EQ(wakes >= 3, c.wakeUp) << wakes << " wake-up bytes";
    ASSERT_LT(at + 2, probe.log.size());
    EXPECT_EQ(probe.log[at].byte, 0x02);
    EXPECT_EQ(probe.log[at + 2].byte, c.letter);
    EXPECT_EQ(sentLetters.back(), c.letter);
  }
}

// A refused reply must end the command at once rather than leave it to its retries.
TEST_F(CommandTiming, RefusedIdentificationOffLineEndsTheCommandAtOnce) {
  replies['C'] = Frame('c', {22, 0x80, 1, 3, 1, 0, 0, 0, 100});
  // A popup left open waits for ever: an accepted reply long after ends it.
  probe.onTick = [&](double) {
    if (Now() >= 20000 && Now() < 20001) Feed(Frame('c', kIdentReply));
  };

  EXPECT_FALSE(core.Identify());

  EXPECT_EQ(sentLetters, std::vector<std::uint8_t>{'C'});
  EXPECT_LT(Now(), 1000);
  EXPECT_EQ(platform.ModalDepth(), 0);
  EXPECT_EQ(core.State().sessionState, SessionState::OffLine);
  EXPECT_EQ(core.State().beamCount, 231);
}

// Another model plugged in: its arrays no longer fit and are dropped, so the
// supervision runs out while bytes still arrive and the curtain is learnt again.
TEST_F(CommandTiming, CurtainWhoseArraysNoLongerFitIsIdentifiedAgain) {
  IdentifyAndSupervise();

  const Bytes bigger{126, 0x80, 1, 3, 1, 0, 0, 0, 100};
  replies['C'] = Frame('c', bigger);
  Bytes other(18, 0);  // 6 segments of 3 bytes
  other.push_back(0x80);
  bool wokenUp = false;
  probe.onByte = [&, forward = probe.onByte](double ms, std::uint8_t b) {
    wokenUp = wokenUp || b == 0x16;  // the curtain pauses on a wake-up byte
    forward(ms, b);
  };
  probe.onTick = [&](double ms) {
    if (!wokenUp && static_cast<long>(ms) % 10 == 0) Feed(Frame('A', other));
  };
  platform.RunFor(std::chrono::milliseconds(1500));

  EXPECT_EQ(std::count(sentLetters.begin(), sentLetters.end(), 'C'), 2);
  EXPECT_EQ(core.State().beamCount, 126);
  EXPECT_EQ(core.State().sessionState, SessionState::OnLine);
}

// The supervision must not expire into an identification while Reopen waits for
// its connect: nobody reads the new link yet.
TEST_F(CommandTiming, ReopenIsNotInterruptedByTheSupervision) {
  IdentifyAndSupervise();
  platform.RunFor(std::chrono::milliseconds(900));
  Feed({0x00});  // bytes still arrive: an expiry now would identify
  DeviceStateAccess::Of(core).hostPort = peer.PortText();

  EXPECT_TRUE(core.Reopen());

  ASSERT_TRUE(peer.Accept());
  EXPECT_TRUE(peer.Receive(1, 100).empty()) << "nothing was sent on the new link";
  EXPECT_EQ(core.State().sessionState, SessionState::OnLine);
}

// The end of a wake-up phase drops what was half received: the rest of a stale
// frame must not complete into a reply before the command's frame went out.
TEST_F(CommandTiming, WakeUpPhaseEndDropsHalfReceivedFrame) {
  DeviceStateAccess::Of(core).streaming = true;
  const Bytes stale = Frame('c', kIdentReply);
  replies['C'] = stale;
  double headAt = -1;
  bool restSent = false;
  probe.onByte = [&, forward = probe.onByte](double ms, std::uint8_t b) {
    // The wake-up byte written once the pause of 100 ms is over ends the phase.
    if (b == 0x16 && headAt >= 0 && !restSent && Now() - headAt >= 101) {
      restSent = true;
      Feed(Bytes(stale.begin() + 6, stale.end()));
    }
    forward(ms, b);
  };
  probe.onTick = [&](double) {
    if (headAt < 0 && !Times(0x16).empty()) {
      headAt = Now();
      Feed(Bytes(stale.begin(), stale.begin() + 6));
    }
  };

  EXPECT_TRUE(core.Identify());

  EXPECT_TRUE(restSent);
  EXPECT_EQ(sentLetters, std::vector<std::uint8_t>{'C'}) << "answered only after its frame";
}

// A re-identification that gets no reply still leaves the supervision able to
// try again: up to three identifications, then the answered mark is back.
TEST_F(CommandTiming, UnansweredReidentificationTriesThreeTimes) {
  IdentifyAndSupervise();
  replies.clear();
  bool quiet = false;
  probe.onTick = [&](double) {
    if (!quiet) Feed({0x00});
  };
  probe.onByte = [&, forward = probe.onByte](double ms, std::uint8_t b) {
    quiet = quiet || b == 0x16;
    forward(ms, b);
  };

  platform.RunFor(std::chrono::milliseconds(1001 + 3 * 14000));

  EXPECT_EQ(std::count(sentLetters.begin(), sentLetters.end(), 'C'), 1 + 3 * 5);
  EXPECT_TRUE(core.State().replyReceived);
}

// The 'e' reply brings the curtain back on line without a data message: the
// supervision waits for the next data message, so bytes alone identify nothing.
TEST_F(CommandTiming, EndReplyLeavesTheSupervisionStopped) {
  // At the baud rate it was connected with: the end reopens nothing.
  replies['C'] = Frame('c', {105, 0x80, 1, 0, 1, 0, 0, 0, 100});
  replies['D'] = Frame('d');
  replies['E'] = Frame('e');
  ASSERT_TRUE(core.Identify());
  ASSERT_TRUE(core.EnterConfiguration());
  ASSERT_TRUE(core.EndConfiguration());
  ASSERT_EQ(core.State().sessionState, SessionState::OnLine);
  probe.onTick = [&](double) { Feed({0x00}); };
  const auto before = std::count(sentLetters.begin(), sentLetters.end(), 'C');

  platform.RunFor(std::chrono::milliseconds(3 * device::SupervisionMs));

  EXPECT_EQ(std::count(sentLetters.begin(), sentLetters.end(), 'C'), before);
}

// "Bytes still arrive" means within the last quarter second before the
// supervision expires, a second after the last data message.
TEST_F(CommandTiming, SupervisionCountsOnlyRecentBytes) {
  for (const int lastByteBeforeExpiry : {150, 400}) {
    SCOPED_TRACE(lastByteBeforeExpiry);
    sentLetters.clear();
    IdentifyAndSupervise();
    replies.clear();
    platform.RunFor(std::chrono::milliseconds(1000 - lastByteBeforeExpiry));
    Feed({0x00});
    // Long enough for a re-identification to send and give up.
    platform.RunFor(std::chrono::milliseconds(lastByteBeforeExpiry + 15000));
    EXPECT_EQ(std::count(sentLetters.begin(), sentLetters.end(), 'C') > 1,
              lastByteBeforeExpiry < 250);
  }
}

// Supervision re-identifies only when bytes keep coming, the curtain is on
// line and the last command was answered.
struct SupervisionCase {
  const char* name;
  bool lastAnswered;
  bool bytesArrive;
  bool identifies;
};

class Supervision : public CommandTiming, public ::testing::WithParamInterface<SupervisionCase> {};

TEST_P(Supervision, ReidentifiesOnlyAfterAnsweredCommandWhileBytesArrive) {
  const SupervisionCase& c = GetParam();
  replies['C'] = Frame('c', kIdentReply);
  replies['I'] = Frame('i', Bytes(33, 0));
  ASSERT_TRUE(core.Identify());
  ASSERT_TRUE(core.ReadTeachIn(false));  // starts the supervision
  if (!c.lastAnswered) {
    ASSERT_FALSE(core.ReadConfiguration(false));  // 'g' is not accepted on line
    // A data message starts the supervision again.
    Bytes beams(15, 0);
    beams.push_back(0x80);
    Feed(Frame('A', beams));
  }
  const Bytes noise{0x00};
  if (c.bytesArrive) probe.onTick = [&](double) { Feed(noise); };
  const auto before = std::count(sentLetters.begin(), sentLetters.end(), 'C');

  platform.RunFor(std::chrono::milliseconds(1500));

  const auto after = std::count(sentLetters.begin(), sentLetters.end(), 'C');
  EXPECT_EQ(after > before, c.identifies);
  EXPECT_FALSE(core.State().streaming);
  EXPECT_TRUE(core.State().replyReceived || !c.lastAnswered);
}

INSTANTIATE_TEST_SUITE_P(Cases, Supervision,
                         ::testing::Values(SupervisionCase{"AnsweredWithBytes", true, true, true},
                                           SupervisionCase{"AnsweredSilent", true, false, false},
                                           SupervisionCase{"AbandonedWithBytes", false, true,
                                                           false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx4
