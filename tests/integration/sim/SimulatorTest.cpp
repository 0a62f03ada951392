// qx4sim driven over real loopback sockets by its own client: replies, sessions, live data,
// short protocol, faults, the byte log, discovery and the web page.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#include "LoopbackAddress.h"
#include "ProgramRun.h"
#include "SimOnLoopback.h"
#include "sim/Curtain.h"
#include "sim/Scene.h"
#include "sim/Simulator.h"
#include "sim/SocketSystem.h"
#include "sim/UdpResponder.h"
#include "sim/client/SimClient.h"

namespace qx4sim {
namespace {

using Clock = std::chrono::steady_clock;
// Only stops a hang: no bound on how fast the simulator must be.
constexpr int kWaitMs = 30000;
// A wake-up pause no test lasts.
constexpr int kNeverEndsMs = 600000;
const RecordBytes kOnRequest{1, 3, 1, 0, 2, 0, 100};  // quiet until asked

// Polls a condition that another thread makes true, for at most timeoutMs.
bool Eventually(const std::function<bool()>& done, int timeoutMs) {
  // The condition is tried before the clock is read, so it is tested at least once even with a
  // timeout of 0.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

long MsSince(Clock::time_point t) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

// With a scene that does not change and a record that sends on request, nothing arrives unasked.
// Tests that count bytes or frames depend on this; those about live data put in a record of their
// own.
Options Loopback() {
  Options o = qx4::test::SimOnLoopback();
  o.scene = SceneKind::Still;
  o.record = kOnRequest;
  return o;
}

// A simulator and a client connected to it. The client is declared last and so destroyed first,
// which closes its connection before the simulator goes away.
struct SimTest : ::testing::Test {
  std::unique_ptr<Simulator> sim;
  SimClient client;

  // A failed ASSERT leaves only this function, not the test that called it. Callers therefore wrap
  // the call in ASSERT_NO_FATAL_FAILURE.
  void Run(const Options& options) {
    sim = std::make_unique<Simulator>(options);
    ASSERT_TRUE(sim->Start()) << sim->Error();
    ASSERT_TRUE(client.Connect("127.0.0.1", sim->TcpPort()));
  }
  // Counts among the frames received so far, including those that WaitForFrame has already handed
  // out.
  std::size_t CountLetter(std::uint8_t letter) const {
    std::size_t n = 0;
    for (const Frame& f : client.Frames()) n += f.letter == letter;
    return n;
  }
  bool WaitForBytes(std::size_t n) {
    return client.WaitUntil([&] { return client.Received().size() >= n; }, kWaitMs);
  }
};

TEST_F(SimTest, IdentificationRepliesOfBothFamiliesAndCountWidths) {
  struct Case {
    char family;
    int segments;
    int countBytes;
    Bytes reply;
  };
  // After STX, length and letter come the beam count, the DIP switches and the seven record bytes.
  // 11 * 21 = 231 is E7 in one byte; 16 * 21 = 336 is 0x150 and goes out low byte first as 50 01.
  // countBytes 0 leaves the width to the count, while 2 sends 105 as 69 00. The 'q' replies, with
  // 17 * 6 = 102 = 66, have one more byte before the ETX.
  const Case cases[] = {
      {'c',
       11,
       0,
       {0x02, 0x0A, 0x63, 0xE7, 0x80, 0x01, 0x03, 0x01, 0x00, 0x02, 0x00, 0x64, 0x03, 0xC0}},
      {'c',
       5,
       2,
       {0x02, 0x0B, 0x63, 0x69, 0x00, 0x80, 0x01, 0x03, 0x01, 0x00, 0x02, 0x00, 0x64, 0x03, 0x3D}},
      {'c',
       16,
       0,
       {0x02, 0x0B, 0x63, 0x50, 0x01, 0x80, 0x01, 0x03, 0x01, 0x00, 0x02, 0x00, 0x64, 0x03, 0x55}},
      {'q',
       17,
       1,
       {0x02, 0x0B, 0x71, 0x66, 0x80, 0x01, 0x03, 0x01, 0x00, 0x02, 0x00, 0x64, 0x06, 0x03, 0x2C}},
      {'q',
       2,
       2,
       {0x02, 0x0C, 0x71, 0x0C, 0x00, 0x80, 0x01, 0x03, 0x01, 0x00, 0x02, 0x00, 0x64, 0x06, 0x03,
        0x85}},
  };
  for (const auto& c : cases) {
    Options o = Loopback();
    o.family = c.family;
    o.segments = c.segments;
    o.countBytes = c.countBytes;
    Simulator s(o);
    ASSERT_TRUE(s.Start()) << s.Error();
    SimClient host;
    ASSERT_TRUE(host.Connect("127.0.0.1", s.TcpPort()));
    // Wake-up bytes first, as a host sends them.
    ASSERT_TRUE(host.Send({0x16, 0x16, 0x16, 0x02, 0x01, 0x43, 0x03, 0xBB}));
    EXPECT_TRUE(host.WaitUntil([&] { return host.Received().size() >= c.reply.size(); }, kWaitMs));
    // Compares the raw bytes with literals, so the length and the check byte are tested without
    // help from the encoder.
    EXPECT_EQ(host.Received(), c.reply) << c.family << c.segments;
  }
}

TEST_F(SimTest, WholeConfigurationSession) {
  Options o = Loopback();
  o.record = {1, 3, 1, 0, 0, 0, 100};  // cyclical beam arrays
  o.rate = 200;
  ASSERT_NO_FATAL_FAILURE(Run(o));
  Frame f;
  // Live data must be seen flowing first; otherwise the silence during the session, checked at the
  // end, would prove nothing.
  ASSERT_TRUE(client.WaitForFrame('A', f, kWaitMs));

  const Bytes newRecord = {0x01, 0x02, 0x08, 0x00, 0x00, 0x00, 0x32};
  // 33 bytes are three for each of the 11 segments. One byte near the start and the last one are
  // set, so a mask that is shifted or cut short would show.
  Bytes newMask(33, 0);
  newMask[2] = 0x0F;
  newMask[32] = 0x80;
  client.SendFrame('G');  // outside a session: no reply
  client.SendFrame('D');
  ASSERT_TRUE(client.WaitForFrame('d', f, kWaitMs));
  client.SendFrame('G');
  ASSERT_TRUE(client.WaitForFrame('g', f, kWaitMs));
  EXPECT_EQ(f.payload, (Bytes{1, 3, 1, 0, 0, 0, 100}));
  client.SendFrame('H', newRecord);
  ASSERT_TRUE(client.WaitForFrame('h', f, kWaitMs));
  EXPECT_TRUE(f.payload.empty());
  client.SendFrame('I');
  ASSERT_TRUE(client.WaitForFrame('i', f, kWaitMs));
  EXPECT_EQ(f.payload, Bytes(33, 0));
  client.SendFrame('J', newMask);
  ASSERT_TRUE(client.WaitForFrame('j', f, kWaitMs));
  client.SendFrame('I');
  ASSERT_TRUE(client.WaitForFrame('i', f, kWaitMs));
  EXPECT_EQ(f.payload, newMask);
  EXPECT_TRUE(sim->Configuring());
  client.SendFrame('E');
  ASSERT_TRUE(client.WaitForFrame('e', f, kWaitMs));
  EXPECT_FALSE(sim->Configuring());

  // The new record asks for "Total Beams Dark" messages.
  ASSERT_TRUE(client.WaitForFrame('B', f, kWaitMs));
  // 'I' is the code in front of the value for the measure that the new record selects with its
  // third byte, 8.
  EXPECT_EQ(f.payload[0], 'I');
  const RecordBytes record = sim->Record();
  const TeachInBytes mask = sim->TeachIn();
  EXPECT_EQ(Bytes(record.begin(), record.end()), newRecord);
  EXPECT_EQ(Bytes(mask.begin(), mask.begin() + 33), newMask);

  // Exactly one 'g' (the one asked inside the session), and no data while configuring.
  EXPECT_EQ(CountLetter('g'), 1u);
  bool configuring = false;
  // Goes through the frames in the order they arrived: the reply 'd' opens the session and 'e'
  // closes it, and a data frame between the two fails.
  for (const Frame& frame : client.Frames()) {
    if (frame.letter == 'd') configuring = true;
    if (frame.letter == 'e') configuring = false;
    EXPECT_FALSE(configuring && (frame.letter == 'A' || frame.letter == 'B'));
  }
}

TEST_F(SimTest, SessionEndsWithItsConnection) {
  ASSERT_NO_FATAL_FAILURE(Run(Loopback()));
  Frame f;
  client.SendFrame('D');
  ASSERT_TRUE(client.WaitForFrame('d', f, kWaitMs));
  client.Close();
  // The simulator notices the closed connection on its own side and a little later, so this has to
  // poll.
  ASSERT_TRUE(Eventually([&] { return !sim->HostConnected(); }, kWaitMs));
  EXPECT_FALSE(sim->Configuring());
  SimClient again;
  ASSERT_TRUE(again.Connect("127.0.0.1", sim->TcpPort()));
  // The simulator must answer 'D' on the new connection although the first session was not ended
  // with 'E'.
  again.SendFrame('D');
  EXPECT_TRUE(again.WaitForFrame('d', f, kWaitMs));
  // Counts the connections accepted since the start, not those open now.
  EXPECT_EQ(sim->Connections(), 2);
}

TEST_F(SimTest, SettersShowInTheReplies) {
  ASSERT_NO_FATAL_FAILURE(Run(Loopback()));
  sim->SetRecord({0x83, 0x01, 0x05, 0x02, 0x02, 0x40, 0x10});
  sim->SetDipSwitches(0x5A);
  TeachInBytes mask{};
  mask[0] = 0x1F;
  sim->SetTeachIn(mask);
  Frame f;
  client.SendFrame('C');
  ASSERT_TRUE(client.WaitForFrame('c', f, kWaitMs));
  // 231 beams, the DIP switches as set, then the seven record bytes unchanged.
  EXPECT_EQ(f.payload, (Bytes{231, 0x5A, 0x83, 0x01, 0x05, 0x02, 0x02, 0x40, 0x10}));
  // Unlike 'G', 'I' is answered here without opening a session with 'D' first.
  client.SendFrame('I');
  ASSERT_TRUE(client.WaitForFrame('i', f, kWaitMs));
  EXPECT_EQ(f.payload[0], 0x1F);
  EXPECT_EQ(sim->DipSwitches(), 0x5A);
}

// Live data in each encoding, on a still scene: the first message is what the curtain builds.
TEST_F(SimTest, CyclicalDataInEachEncoding) {
  // The third record byte chooses between a beam array (1) and measures, and 0x40 in the sixth
  // turns the same data into ASCII.
  struct Case {
    const char* name;
    RecordBytes record;
    bool ascii;
    std::uint8_t letter;
  };
  const Case cases[] = {
      {"binary beam array", {1, 3, 1, 0, 0, 0x00, 100}, false, 'A'},
      {"ASCII beam array", {1, 3, 1, 0, 0, 0x40, 100}, true, 'A'},
      {"binary measures", {1, 3, 2, 4, 0, 0x00, 100}, false, 'B'},
      {"ASCII measures", {1, 3, 10, 12, 0, 0x40, 100}, true, 'B'},
      {"ASCII one measure", {1, 3, 8, 0, 0, 0x40, 100}, true, 'B'},
  };
  for (const auto& c : cases) {
    Options o = Loopback();
    o.record = c.record;
    o.rate = 200;
    Simulator s(o);
    ASSERT_TRUE(s.Start()) << s.Error();
    SimClient host;
    ASSERT_TRUE(host.Connect("127.0.0.1", s.TcpPort()));
    EXPECT_TRUE(host.WaitUntil([&] { return host.Frames().size() >= 5; }, kWaitMs)) << c.name;
    ASSERT_FALSE(host.Frames().empty()) << c.name;
    // The expected message is built by a Curtain of its own, without sockets. Its family and
    // segments must match the simulator's defaults that Loopback() leaves alone. On a still scene
    // the moment 0 stands for any other.
    Curtain curtain('c', 11, 1);
    curtain.SetRecord(c.record);
    const Bytes expected = curtain.DataMessage(Scene(SceneKind::Still, 231).At(0));
    for (const Frame& f : host.Frames()) {
      EXPECT_EQ(f.ascii, c.ascii) << c.name;
      EXPECT_EQ(f.letter, c.letter) << c.name;
      // The client keeps frames decoded, so each is encoded again to compare whole messages.
      const Bytes bytes =
          f.ascii ? EncodeAsciiFrame(f.letter, std::string(f.payload.begin(), f.payload.end()))
                  : EncodeFrame(f.letter, f.payload);
      EXPECT_EQ(bytes, expected) << c.name;
    }
  }
}

TEST_F(SimTest, OnRequestSendsOneMessagePerEscF) {
  ASSERT_NO_FATAL_FAILURE(Run(Loopback()));
  client.Send({0x1B, 0x46});
  Frame f;
  ASSERT_TRUE(client.WaitForFrame('A', f, kWaitMs));
  // 11 segments of three bytes make 33, and one more byte follows them.
  EXPECT_EQ(f.payload.size(), 34u);
  // One complete ESC F and the first half of another. With the first request above and the 0x46
  // that follows, three messages are due.
  client.Send({0x1B, 0x46, 0x1B});
  client.Send({0x46});  // an ESC F split over two writes
  ASSERT_TRUE(client.WaitUntil([&] { return CountLetter('A') >= 3; }, kWaitMs));
  // Leaves time for a message too many to arrive; the count alone could be read before it came.
  client.ReceiveFor(300);
  EXPECT_EQ(CountLetter('A'), 3u);
  // Not while configuring.
  client.SendFrame('D');
  ASSERT_TRUE(client.WaitForFrame('d', f, kWaitMs));
  // The request is sent inside the session. Once the reply to the later 'E' is there, a message
  // for it would have come already, so the count must still be 3.
  client.Send({0x1B, 0x46});
  client.SendFrame('E');
  ASSERT_TRUE(client.WaitForFrame('e', f, kWaitMs));
  EXPECT_EQ(CountLetter('A'), 3u);
}

// Each mode sends a first message. After another 400 ms there must still be exactly one where
// nothing changed, and at least three where the value moves or the sending is cyclical.
TEST_F(SimTest, OnChangeModesSendOnlyWhatChanged) {
  struct Case {
    const char* name;
    SceneKind scene;
    std::uint8_t mode;
    bool many;
  };
  const Case cases[] = {
      {"digital output, still", SceneKind::Still, 1, false},
      {"digital output, moving object always present", SceneKind::Moving, 1, false},
      {"analog output, still", SceneKind::Still, 3, false},
      {"analog output, moving", SceneKind::Moving, 3, true},
      {"cyclical, still", SceneKind::Still, 0, true},
  };
  for (const auto& c : cases) {
    Options o = Loopback();
    o.scene = c.scene;
    o.record = {1, 3, 2, 0, c.mode, 0, 100};
    o.rate = 200;
    Simulator s(o);
    ASSERT_TRUE(s.Start()) << s.Error();
    SimClient host;
    ASSERT_TRUE(host.Connect("127.0.0.1", s.TcpPort()));
    EXPECT_TRUE(host.WaitUntil([&] { return !host.Frames().empty(); }, kWaitMs)) << c.name;
    host.ReceiveFor(400);
    if (c.many) {
      EXPECT_GE(host.Frames().size(), 3u) << c.name;
    } else {
      EXPECT_EQ(host.Frames().size(), 1u) << c.name;
    }
  }
}

// Bare values need both the 0x80 in the record's first byte and the 0x80 of the DIP switches; the
// last case clears the switch and gets frames. For 231 beams the top dark beam is 693 / 4 + 1 =
// 174, one byte. For 336 it is 252 + 1 = 253, sent as 'Z' and two bytes, low byte first.
TEST_F(SimTest, ShortProtocolNarrowAndWide) {
  struct Case {
    int segments;
    std::uint8_t dip;
    Bytes unit;  // one value as it is sent; empty: framed messages
  };
  // Still scene: the top dark beam is 3 * n / 4 + 1.
  const Case cases[] = {
      {11, 0x80, {174}},
      {16, 0x80, {'Z', 0xFD, 0x00}},
      {11, 0x00, {}},
  };
  for (const auto& c : cases) {
    Options o = Loopback();
    o.segments = c.segments;
    o.dipSwitches = c.dip;
    o.record = {0x81, 3, 2, 0, 0, 0, 100};
    o.rate = 200;
    Simulator s(o);
    ASSERT_TRUE(s.Start()) << s.Error();
    SimClient host;
    ASSERT_TRUE(host.Connect("127.0.0.1", s.TcpPort()));
    EXPECT_TRUE(host.WaitUntil([&] { return host.Received().size() >= 12; }, kWaitMs));
    if (c.unit.empty()) {
      ASSERT_FALSE(host.Frames().empty());
      EXPECT_EQ(host.Frames()[0], (Frame{false, 'B', {'C', 174, 0x01}}));
      continue;
    }
    // A reply frame still comes framed in the middle of the bare bytes.
    host.SendFrame('C');
    Frame f;
    EXPECT_TRUE(host.WaitForFrame('c', f, kWaitMs)) << c.segments;
    const Bytes& bytes = host.Received();
    const Bytes reply = EncodeFrame('c', f.payload);
    std::size_t i = 0;
    // Splits the stream into bare values and the one reply. None of the values used here contains
    // the STX byte, so an STX can only be the start of the reply. A reply in the middle of a value
    // would fail the comparison.
    while (i < bytes.size()) {
      if (bytes[i] == kStx) {
        ASSERT_TRUE(std::equal(reply.begin(), reply.end(), bytes.begin() + static_cast<long>(i)));
        i += reply.size();
        continue;
      }
      ASSERT_LE(i + c.unit.size(), bytes.size() + c.unit.size());
      // The last value may have arrived only in part, so the comparison also stops at the end of
      // the bytes.
      for (std::size_t j = 0; j < c.unit.size() && i < bytes.size(); ++j, ++i) {
        ASSERT_EQ(bytes[i], c.unit[j]) << "at " << i;
      }
    }
  }
}

TEST_F(SimTest, WakeUpBytesPauseStreamingUntilTheCommand) {
  Options o = Loopback();
  o.record = {1, 3, 1, 0, 0, 0, 100};
  o.rate = 200;
  ASSERT_NO_FATAL_FAILURE(Run(o));
  Frame f;
  ASSERT_TRUE(client.WaitForFrame('A', f, kWaitMs));
  // The time is taken before the byte is sent, so the measured span can be longer than the pause
  // but not shorter.
  const auto syn = Clock::now();
  client.Send({0x16});
  // Once the simulator has the byte it sends nothing more; what it sent before is on its way.
  ASSERT_TRUE(Eventually([&] { return !sim->ReceivedBytes().empty(); }, kWaitMs));
  // Collects the frames that were already under way; those counted after this have to come from
  // the end of the pause.
  client.ReceiveFor(100);
  const std::size_t before = client.Frames().size();
  ASSERT_TRUE(client.WaitUntil([&] { return client.Frames().size() > before; }, kWaitMs));
  EXPECT_GE(MsSince(syn), 400);
}

// With a pause longer than the test may last, only the command can end it:
// the reply comes, and live data after it.
TEST_F(SimTest, ACommandEndsTheWakeUpPause) {
  Options o = Loopback();
  o.record = {1, 3, 1, 0, 0, 0, 100};
  o.rate = 200;
  o.wakePauseMs = kNeverEndsMs;
  ASSERT_NO_FATAL_FAILURE(Run(o));
  Frame f;
  ASSERT_TRUE(client.WaitForFrame('A', f, kWaitMs));
  client.Send({0x16, 0x16, 0x16});
  ASSERT_TRUE(Eventually([&] { return sim->ReceivedBytes().size() == 3; }, kWaitMs));
  client.ReceiveFor(100);  // what was on its way before
  const std::size_t before = client.Frames().size();
  client.SendFrame('C');
  // Waits for two new frames, because both places after `before` are read next: the reply first,
  // then the live data.
  ASSERT_TRUE(client.WaitUntil([&] { return client.Frames().size() > before + 1; }, kWaitMs));
  EXPECT_EQ(client.Frames()[before].letter, 'c');
  EXPECT_EQ(client.Frames()[before + 1].letter, 'A');
}

TEST_F(SimTest, KeepsTheFirstBytesReceivedOnly) {
  ASSERT_NO_FATAL_FAILURE(Run(Loopback()));
  // Wake-up bytes beyond the bound, then a command: once it is answered, all was read.
  ASSERT_TRUE(client.Send(Bytes(Simulator::kReceivedKept, 0x16)));
  client.SendFrame('C');
  Frame f;
  ASSERT_TRUE(client.WaitForFrame('c', f, kWaitMs));
  // The five bytes of the 'C' frame were read and obeyed too, but the record of received bytes was
  // already full and did not grow.
  EXPECT_EQ(sim->ReceivedBytes().size(), Simulator::kReceivedKept);
}

TEST_F(SimTest, NoPauseKeepsStreamingThroughWakeUpBytes) {
  Options o = Loopback();
  o.record = {1, 3, 1, 0, 0, 0, 100};
  o.rate = 200;
  o.noPause = true;
  o.wakePauseMs = kNeverEndsMs;  // so that data after the byte cannot be the pause's end
  ASSERT_NO_FATAL_FAILURE(Run(o));
  Frame f;
  ASSERT_TRUE(client.WaitForFrame('A', f, kWaitMs));
  client.Send({0x16});
  ASSERT_TRUE(Eventually([&] { return !sim->ReceivedBytes().empty(); }, kWaitMs));
  client.ReceiveFor(100);  // what was on its way before
  const std::size_t before = client.Frames().size();
  // With the pause in effect nothing would arrive here, since it is set far longer than this wait.
  EXPECT_TRUE(client.WaitUntil([&] { return client.Frames().size() > before + 5; }, kWaitMs));
}

TEST_F(SimTest, SilentAcceptsAndNeverAnswers) {
  Options o = Loopback();
  // Cyclical data is chosen so that the silence covers live messages as well as replies.
  o.record = {1, 3, 1, 0, 0, 0, 100};
  o.rate = 200;
  o.silent = true;
  ASSERT_NO_FATAL_FAILURE(Run(o));
  const Bytes command = {0x02, 0x01, 0x43, 0x03, 0xBB};
  client.Send(command);
  client.Send({0x1B, 0x46});
  // Five bytes of the command and two of ESC F. Having them all shows that the simulator did read,
  // so the missing answer is not mere delay.
  ASSERT_TRUE(Eventually([&] { return sim->ReceivedBytes().size() == 7; }, kWaitMs));
  client.ReceiveFor(300);
  EXPECT_TRUE(client.Received().empty());
  EXPECT_FALSE(client.PeerClosed());
}

TEST_F(SimTest, DropsRepliesToChosenLetters) {
  Options o = Loopback();
  // 'C' stands for the framed command and 'F' for the message that ESC F asks for.
  o.dropLetters = "CF";
  ASSERT_NO_FATAL_FAILURE(Run(o));
  client.SendFrame('C');
  client.Send({0x1B, 0x46});
  // Asked last: when 'i' arrives, the two requests before it have been dealt with, and it must
  // remain the only frame.
  client.SendFrame('I');
  Frame f;
  ASSERT_TRUE(client.WaitForFrame('i', f, kWaitMs));
  client.ReceiveFor(200);
  ASSERT_EQ(client.Frames().size(), 1u);
  // The command itself still takes effect: only its reply is lost.
  client.SendFrame('D');
  ASSERT_TRUE(client.WaitForFrame('d', f, kWaitMs));
  EXPECT_TRUE(sim->Configuring());
}

// "Retry once, then succeed": the second 'C' is answered, and the simulator
// tells how many it received.
TEST_F(SimTest, DropsOnlyTheFirstRepliesToALetter) {
  Options o = Loopback();
  o.dropLetters = "C";
  o.dropFirst = 1;
  ASSERT_NO_FATAL_FAILURE(Run(o));
  client.SendFrame('C');
  client.SendFrame('C');
  Frame f;
  ASSERT_TRUE(client.WaitForFrame('c', f, kWaitMs));
  // Replies keep their order: a reply to the first 'C' would come before this one.
  client.SendFrame('D');
  ASSERT_TRUE(client.WaitForFrame('d', f, kWaitMs));
  EXPECT_EQ(CountLetter('c'), 1u);
  // A command whose reply was dropped still counts as received.
  EXPECT_EQ(sim->CommandsReceived('C'), 2);
  EXPECT_EQ(sim->CommandsReceived('D'), 1);
  client.SendFrame('E');
  ASSERT_TRUE(client.WaitForFrame('e', f, kWaitMs));
  // Asked once more to show that the dropping is over for good after the first reply, and not
  // repeated for every second one.
  client.SendFrame('C');
  ASSERT_TRUE(client.WaitForFrame('c', f, kWaitMs));
  EXPECT_EQ(CountLetter('c'), 2u);
}

TEST_F(SimTest, DelaysReplies) {
  Options o = Loopback();
  o.delayMs = 300;
  ASSERT_NO_FATAL_FAILURE(Run(o));
  // Read before sending, so that the time on the way can only add to the delay. There is no upper
  // limit, as a loaded machine may be slow.
  const auto sent = Clock::now();
  client.SendFrame('C');
  Frame f;
  ASSERT_TRUE(client.WaitForFrame('c', f, kWaitMs));
  EXPECT_GE(MsSince(sent), 300);
}

TEST_F(SimTest, CorruptsEveryNthFrame) {
  Options o = Loopback();
  o.corruptEvery = 2;
  ASSERT_NO_FATAL_FAILURE(Run(o));
  for (int i = 0; i < 3; ++i) client.SendFrame('C');
  // Waits for bytes and not for frames, because the client discards the damaged reply. Each
  // identification reply of the 11 segments is 14 bytes long.
  ASSERT_TRUE(WaitForBytes(3 * 14));
  EXPECT_EQ(client.Frames().size(), 2u);
  EXPECT_EQ(client.DroppedFrames(), 1);
  // Byte 27 is the last of the second reply, its check byte: 0xC0 with all bits inverted, 0x3F.
  // The frames before and after it stay whole.
  EXPECT_EQ(client.Received()[2 * 14 - 1], 0xC0 ^ 0xFF);
}

TEST_F(SimTest, ClosesAfterNBytesOrInTheMiddleOfAFrame) {
  struct Case {
    const char* name;
    long closeAfterBytes;
    int cutFrame;
    std::size_t bytes;
  };
  // A limit in bytes may fall in a later frame: 20 is one reply of 14 bytes and 6 of the next.
  // Cutting frame 2 lets the first through and then half of the second, 14 + 7 = 21.
  const Case cases[] = {
      {"after 7 bytes", 7, 0, 7}, {"after 20 bytes", 20, 0, 20}, {"cut frame 2", 0, 2, 14 + 7}};
  for (const auto& c : cases) {
    Options o = Loopback();
    o.closeAfterBytes = c.closeAfterBytes;
    o.cutFrame = c.cutFrame;
    Simulator s(o);
    ASSERT_TRUE(s.Start()) << s.Error();
    SimClient host;
    ASSERT_TRUE(host.Connect("127.0.0.1", s.TcpPort()));
    // Three replies would be 42 bytes, more than any of the limits, so the close is reached in
    // each case.
    for (int i = 0; i < 3; ++i) host.SendFrame('C');
    EXPECT_TRUE(host.WaitUntil([&] { return host.PeerClosed(); }, kWaitMs)) << c.name;
    EXPECT_EQ(host.Received().size(), c.bytes) << c.name;
  }
}

// The requested message closes the link; the bytes after ESC 'F' must not touch it.
TEST_F(SimTest, ClosesWhileSendingARequestedMessage) {
  Options o = Loopback();
  o.record = {1, 3, 2, 0, 2, 0, 0};  // 'B' on request, 7 bytes
  o.closeAfterBytes = 3;
  ASSERT_NO_FATAL_FAILURE(Run(o));
  // One write carries the request and two bytes behind it, so the simulator still has input to go
  // through after the link was closed.
  ASSERT_TRUE(client.Send({0x1B, 0x46, 0x16, 0x1B}));
  EXPECT_TRUE(client.WaitUntil([&] { return client.PeerClosed(); }, kWaitMs));
  EXPECT_EQ(client.Received().size(), 3u);
  SimClient next;
  ASSERT_TRUE(next.Connect("127.0.0.1", sim->TcpPort()));
  next.SendFrame('C');  // the simulator still serves: the reply is cut after 3 bytes too
  EXPECT_TRUE(next.WaitUntil([&] { return next.PeerClosed(); }, kWaitMs));
  // The limit counts anew for each connection, so the second client gets its own three bytes.
  EXPECT_EQ(next.Received(), (Bytes{0x02, 0x0A, 0x63}));
}

TEST_F(SimTest, RefusesConnections) {
  Options o = Loopback();
  o.refuse = true;
  // The connect in Run must succeed: refusing here means accepting the connection and closing it
  // at once, which is why it is counted below.
  ASSERT_NO_FATAL_FAILURE(Run(o));
  client.SendFrame('C');
  EXPECT_TRUE(client.WaitUntil([&] { return client.PeerClosed(); }, kWaitMs));
  EXPECT_TRUE(client.Received().empty());
  EXPECT_EQ(sim->Connections(), 1);
}

TEST_F(SimTest, ASecondHostIsAcceptedAndClosedAtOnce) {
  ASSERT_NO_FATAL_FAILURE(Run(Loopback()));
  SimClient second;
  ASSERT_TRUE(second.Connect("127.0.0.1", sim->TcpPort()));
  second.SendFrame('C');
  EXPECT_TRUE(second.WaitUntil([&] { return second.PeerClosed(); }, kWaitMs));
  EXPECT_TRUE(second.Received().empty());
  // The first host must keep its link and still get answers after the second was turned away.
  client.SendFrame('C');
  Frame f;
  EXPECT_TRUE(client.WaitForFrame('c', f, kWaitMs));
  EXPECT_EQ(sim->Connections(), 2);
}

TEST_F(SimTest, LogsEveryReceivedChunkWithItsTime) {
  const std::string path = ::testing::TempDir() + "qx4sim_log_test.txt";
  Options o = Loopback();
  o.logFile = path;
  ASSERT_NO_FATAL_FAILURE(Run(o));
  client.SendFrame('C');
  Frame f;
  ASSERT_TRUE(client.WaitForFrame('c', f, kWaitMs));
  // Sent only after the reply, when the command has been read already, so these bytes form a chunk
  // and a log line of their own.
  client.Send({0x16, 0x16});
  ASSERT_TRUE(Eventually([&] { return sim->ReceivedBytes().size() == 7; }, kWaitMs));
  // Stopped before the file is opened, so that nothing is being written while the lines are read.
  sim->Stop();
  std::ifstream log(path);
  std::string first;
  std::string second;
  ASSERT_TRUE(std::getline(log, first));
  ASSERT_TRUE(std::getline(log, second));
  // Digits, a point, exactly six decimals and a space. The bytes follow in hexadecimal after that
  // first space.
  const std::regex stamp(R"(^\d+\.\d{6} )");
  EXPECT_TRUE(std::regex_search(first, stamp)) << first;
  EXPECT_EQ(first.substr(first.find(' ') + 1), "02 01 43 03 BB");
  EXPECT_EQ(second.substr(second.find(' ') + 1), "16 16");
  EXPECT_EQ(sim->ReceivedBytes(), (Bytes{0x02, 0x01, 0x43, 0x03, 0xBB, 0x16, 0x16}));
  std::remove(path.c_str());
}

// Port 0 lets the system choose the port the answer comes back to. The caller has to close the
// socket.
Socket LoopbackUdpSocket() {
  const Socket fd = OpenSocket(SOCK_DGRAM);
  const sockaddr_in local = qx4::test::LoopbackAddress(0);
  bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local);
  return fd;
}

TEST(SimDiscovery, AnswersOnlyTheDiscoveryRequest) {
  Options o = Loopback();
  o.udpPort = kAnyPort;
  Simulator sim(o);
  ASSERT_TRUE(sim.Start()) << sim.Error();
  ASSERT_NE(sim.UdpPort(), 0);
  const Socket fd = LoopbackUdpSocket();
  const sockaddr_in to = qx4::test::LoopbackAddress(sim.UdpPort());
  // Gives the answer as text, or an empty text when none came within waitMs.
  const auto ask = [&](const std::string& request, int waitMs) {
    SendDatagram(fd, request.data(), request.size(), to);
    pollfd p{fd, POLLIN, 0};
    if (PollSockets(&p, 1, std::chrono::milliseconds(waitMs)) <= 0) return std::string();
    std::uint8_t buffer[256];
    const long n = ReceiveSome(fd, buffer, sizeof buffer);
    return n > 0 ? std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n))
                 : std::string();
  };
  // One request is a shortened form of the right one and the other has a character too many, so
  // the whole text has to match. These waits run to their end, hence the short 300 ms; the last
  // one ends when the answer is there.
  EXPECT_EQ(ask("Discovering.", 300), "");
  EXPECT_EQ(ask("Discovering...!", 300), "");
  EXPECT_EQ(ask("Discovering...", kWaitMs), kDiscoveryReply);
  CloseSocket(fd);
}

// The end of the answer is the server closing the connection, as is usual for HTTP/1.0. An empty
// text means that the connection failed.
std::string HttpGet(std::uint16_t port, const std::string& path) {
  SimClient http;
  if (!http.Connect("127.0.0.1", port)) return {};
  const std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
  http.Send(Bytes(request.begin(), request.end()));
  http.WaitUntil([&] { return http.PeerClosed(); }, kWaitMs);
  return std::string(http.Received().begin(), http.Received().end());
}

TEST(SimWebPage, ServesTheStatusPageAndNothingElse) {
  Options o = Loopback();
  o.httpPort = kAnyPort;
  // Text with markup in it must appear escaped on the page, so that a browser shows it and does
  // not interpret it.
  o.text = "<b>";
  Simulator sim(o);
  ASSERT_TRUE(sim.Start()) << sim.Error();
  ASSERT_NE(sim.HttpPort(), 0);
  const std::string page = HttpGet(sim.HttpPort(), "/");
  EXPECT_EQ(page.rfind("HTTP/1.0 200 OK\r\n", 0), 0u) << page;
  EXPECT_NE(page.find("QX4-c, 11 segments, 231 beams"), std::string::npos);
  EXPECT_NE(page.find("&lt;b&gt;"), std::string::npos);
  // The client that fetches the page does not count as a host.
  EXPECT_NE(page.find("Host</th><td>none"), std::string::npos);
  EXPECT_EQ(HttpGet(sim.HttpPort(), "/secret").rfind("HTTP/1.0 404", 0), 0u);
}

TEST(SimStart, FailsOnAPortInUse) {
  // A second simulator must not share any port of the first, not even its UDP port.
  struct Case {
    const char* service;
    void (*take)(Options&, const Simulator&);
  };
  const Case cases[] = {
      {"TCP", [](Options& o, const Simulator& s) { o.tcpPort = s.TcpPort(); }},
      {"UDP", [](Options& o, const Simulator& s) { o.udpPort = s.UdpPort(); }},
      {"HTTP", [](Options& o, const Simulator& s) { o.httpPort = s.HttpPort(); }},
  };
  for (const Case& c : cases) {
    Options o = Loopback();
    o.udpPort = kAnyPort;
    o.httpPort = kAnyPort;
    Simulator first(o);
    ASSERT_TRUE(first.Start()) << first.Error();
    // Both are cleared again before `take` sets a single port, so the second simulator can clash
    // with the first on the service under test only. The error must begin with the name of that
    // service.
    o.udpPort = 0;
    o.httpPort = 0;
    c.take(o, first);
    Simulator second(o);
    EXPECT_FALSE(second.Start()) << c.service;
    EXPECT_EQ(second.Error().rfind(c.service, 0), 0u) << second.Error();
  }
}

TEST(SimExecutable, HelpAndBadOptions) {
  // Error output is merged into the text, so the complaint about a bad value can be looked for in
  // the same place as the help.
  const auto run = [](const std::string& args, std::string& output) {
    const auto result =
        qx4::test::RunProgram(std::string(QX4SIM_EXECUTABLE) + " " + args + " 2>&1");
    output = result.output;
    return result.exitCode;
  };
  std::string output;
  EXPECT_EQ(run("--help", output), 0);
  EXPECT_NE(output.find("--cut-frame"), std::string::npos);
  EXPECT_EQ(run("--segments 40", output), 2);
  EXPECT_NE(output.find("bad value for --segments"), std::string::npos);
  // --seconds makes the program end by itself; without it this call would wait for a simulator
  // that goes on serving.
  EXPECT_EQ(run("--port 0 --udp-port 0 --http-port 0 --bind 127.0.0.1 --seconds 0.2", output), 0);
  EXPECT_NE(output.find("TCP port"), std::string::npos);
}

}  // namespace
}  // namespace qx4sim
