/*
 * Feeds byte sequences straight into a LinkEngine, with no socket or worker thread, and compares
 * the messages it queues with the expected ones. Chunks go in through OnBytesReceived, and Drain
 * empties the queue into values that can be compared and printed. A recording window shows when
 * the engine announces messages and with what count, and a virtual clock makes receive times
 * exact. Where cases share one engine its state carries over, so a case must leave the parser idle
 * or be preceded by a reset. The last test covers outgoing frames, which are built without being
 * sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameBytes.h"
#include "link/LinkEngine.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4 {
namespace {

using test::Bytes;
using test::Frame;
using namespace std::chrono_literals;

Bytes Ascii(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A message in a form that prints readably when an expectation fails.
struct Got {
  int kind;
  char letter;
  Bytes payload;
  // Lets EXPECT_EQ compare whole vectors of messages, order included.
  bool operator==(const Got&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Got& g) {
  os << "{kind " << g.kind << " '" << g.letter << "' [";
  // A uint8_t would print as a character, so int{b} makes it a number; std::dec puts the base back
  // for the next kind printed.
  for (auto b : g.payload) os << ' ' << std::hex << int{b} << std::dec;
  return os << " ]}";
}

// Kind 0 is a frame with length and checksum; kind 1 is the form that runs from '*' to a carriage
// return.
Got Binary(char letter, const Bytes& payload = {}) {
  return {0, letter, payload};
}
Got Text(char letter, const std::string& payload) {
  return {1, letter, Ascii(payload)};
}

// Keeps the count of each notification in order, so a test can check both how often the engine
// posted and what it announced. It has no lock, because these tests feed and take on one thread.
class CountingWindow : public LinkNotifyTarget {
 public:
  virtual ~CountingWindow() = default;
  void PostLinkNotification(int queued) override { posts.push_back(queued); }
  void PostLinkLost() override {}
  std::vector<int> posts;
};

class LinkEngineParse : public ::testing::Test {
 protected:
  void Feed(const Bytes& bytes) {
    engine.OnBytesReceived(bytes.data(), static_cast<int>(bytes.size()));
  }
  // Takes messages until the queue is empty, so the next case starts with none left over. With a
  // window attached, each take that leaves messages behind also posts a notification.
  std::vector<Got> Drain() {
    std::vector<Got> out;
    LinkMessage m;
    while (engine.NextMessage(m)) {
      EXPECT_GE(m.length, 0);
      EXPECT_LE(m.length, kMaxPayload);
      out.push_back({m.kind, static_cast<char>(m.letter),
                     Bytes(m.payload.begin(), m.payload.begin() + m.length)});
    }
    return out;
  }

  // Declared above the engine, which is constructed from it and destroyed before it.
  VirtualTimePlatform platform;
  LinkEngine engine{platform};
  CountingWindow window;
};

struct StreamCase {
  const char* name;
  Bytes bytes;
  std::vector<Got> expected;
};

// The length byte counts the letter and the data, and the last byte is the complement of the sum
// from the length through the data: 0x01 + 0x43 = 0x44, whose complement is 0xBB. Because the
// length decides where the data ends, 0x02, '*', 0x03 and a carriage return pass through as data.
// The cases run without a reset, so each needs the one before to have left the parser idle.
TEST_F(LinkEngineParse, ValidFrames) {
  const Bytes full(128, 0x5A);
  const std::string fullText(128, '7');
  const StreamCase cases[] = {
      {"worked example", {0x02, 0x01, 0x43, 0x03, 0xBB}, {Binary('C')}},
      {"data with start bytes inside",
       Frame('q', {0x02, 0x2A, 0x03, 0x0D}),
       {Binary('q', {0x02, 0x2A, 0x03, 0x0D})}},
      {"128 data bytes", Frame('A', full), {Binary('A', full)}},
      {"ASCII", Ascii("*C15\r"), {Text('C', "15")}},
      {"ASCII without payload", Ascii("*7\r"), {Text('7', "")}},
      {"ASCII of 128 characters", Ascii("*B" + fullText + "\r"), {Text('B', fullText)}},
      {"noise between frames",
       Join({{0x00, 0x03, 0xFF}, Frame('a', {1}), Ascii("xyz\r"), Frame('b')}),
       {Binary('a', {1}), Binary('b')}},
  };
  for (const auto& c : cases) {
    Feed(c.bytes);
    EXPECT_EQ(Drain(), c.expected) << c.name;
  }
}

// The valid frame fed after each case shows that the parser has recovered, and its being the only
// message shows that nothing broken was queued. Where the tail is used, the abandoned frame must
// swallow the 0x02 before it; taken as a start byte, it would make 02 01 43 03 BB, a complete 'C'.
TEST_F(LinkEngineParse, AbandonedFramesThenAValidOne) {
  // Bytes after each of these must not form a frame until a fresh start byte.
  Bytes tooLong = {0x02, 131, 'X'};
  // Length 131 announces the letter and 130 data bytes, two more than the limit of 128.
  tooLong.insert(tooLong.end(), 128, 0x00);
  tooLong.push_back(0x02);  // the 129th data byte abandons and is not a start byte
  const Bytes tail = {0x01, 0x43, 0x03, 0xBB};
  const StreamCase cases[] = {
      {"wrong checksum", {0x02, 0x01, 0x43, 0x03, 0xBA}, {}},
      {"wrong ETX that is a start byte", Join({{0x02, 0x01, 0x43, 0x02}, tail}), {}},
      {"zero length", {0x02, 0x00}, {}},
      {"zero length, rest examined in idle", {0x02, 0x00, 0x43, 0x03, 0xBB}, {}},
      {"more than 128 data bytes", Join({tooLong, tail}), {}},
      {"ASCII lowercase", Ascii("*C1a5\r"), {}},
      {"ASCII lowercase letter", Ascii("*c15\r"), {}},
      {"ASCII abandoned by a start byte", Join({Ascii("*C1"), {0x02}, tail}), {}},
      {"ASCII with a 129th character", Ascii("*B" + std::string(129, '1') + "\r"), {}},
  };
  for (const auto& c : cases) {
    Feed(c.bytes);
    Feed(Frame('C', {7}));
    EXPECT_EQ(Drain(), std::vector<Got>{Binary('C', {7})}) << c.name;
  }
}

// The expected counts stand in the order checksum, too long, queue full.
TEST_F(LinkEngineParse, DroppedFramesAreCountedByReason) {
  Bytes tooLong = {0x02, 131, 'X'};
  tooLong.insert(tooLong.end(), 129, 0x00);
  struct Case {
    const char* name;
    Bytes bytes;
    LinkDropCounts expected;
  };
  const Case cases[] = {
      {"wrong checksum", {0x02, 0x01, 0x43, 0x03, 0xBA}, {1, 0, 0}},
      {"more than 128 data bytes", tooLong, {0, 1, 0}},
      {"ASCII with a 129th character", Ascii("*B" + std::string(129, '1') + "\r"), {0, 1, 0}},
      {"wrong ETX: no frame, not a checksum", {0x02, 0x01, 0x43, 0x04, 0xBB}, {0, 0, 0}},
      {"valid frame", Frame('C'), {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // An engine for each case, so that drops from earlier cases cannot mix into the counts.
    LinkEngine fresh(platform);
    fresh.OnBytesReceived(c.bytes.data(), static_cast<int>(c.bytes.size()));
    EXPECT_EQ(fresh.DropCounts(), c.expected) << c.name;
  }
}

// Tries each chunk size from one byte to the whole 22-byte stream (5 + 5 + 12). Size 5, for
// instance, cuts the last frame into 5, 5 and 2 bytes.
TEST_F(LinkEngineParse, FramesSpanChunks) {
  const Bytes stream = Join({Frame('C'), Ascii("*K12\r"), Frame('g', {1, 2, 3, 4, 5, 6, 7})});
  const std::vector<Got> expected = {Binary('C'), Text('K', "12"),
                                     Binary('g', {1, 2, 3, 4, 5, 6, 7})};
  for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
      const std::size_t n = std::min(chunk, stream.size() - at);
      engine.OnBytesReceived(stream.data() + at, static_cast<int>(n));
    }
    EXPECT_EQ(Drain(), expected) << "chunks of " << chunk;
  }
  Feed({0x02, 0x01});
  Feed({0x43, 0x03});
  Feed({0xBB});
  EXPECT_EQ(Drain(), std::vector<Got>{Binary('C')});
}

struct ShortCase {
  const char* name;
  bool wide;
  Bytes bytes;
  std::vector<Got> expected;
};

// In narrow mode each byte becomes a 'B' message holding 0x41, the byte and 0x81, and a byte that
// completes a frame queues the frame first: 'C' comes before the 'B' for its checksum 0xBB. In
// wide mode 0x5A introduces a value, low byte first, so 3B 01 is 0x013B = 315. In the wide reply
// frame the data byte 0x5A pairs with the ETX and checksum, 03 40, which is 16387 and out of
// range, so only the frame arrives.
TEST_F(LinkEngineParse, ShortProtocol) {
  const ShortCase cases[] = {
      {"narrow",
       false,
       {0x05, 0x06, 0x07},
       {Binary('B', {0x41, 0x05, 0x81}), Binary('B', {0x41, 0x06, 0x81}),
        Binary('B', {0x41, 0x07, 0x81})}},
      {"narrow with a reply frame",
       false,
       Frame('C'),
       {Binary('B', {0x41, 0x02, 0x81}), Binary('B', {0x41, 0x01, 0x81}),
        Binary('B', {0x41, 0x43, 0x81}), Binary('B', {0x41, 0x03, 0x81}), Binary('C'),
        Binary('B', {0x41, 0xBB, 0x81})}},
      {"wide 315", true, {0x5A, 0x3B, 0x01}, {Binary('B', {0x41, 0x3B, 0x01, 0x81})}},
      {"wide skips noise before Z",
       true,
       {0x00, 0x11, 0x5A, 0x00, 0x00},
       {Binary('B', {0x41, 0x00, 0x00, 0x81})}},
      // 316 is invalid and the 'Z' after it is skipped, so 5A 3B 01 pairs up again.
      {"wide 316 skips the next byte",
       true,
       {0x5A, 0x3C, 0x01, 0x5A, 0x5A, 0x3B, 0x01},
       {Binary('B', {0x41, 0x3B, 0x01, 0x81})}},
      {"wide reply frame", true, Frame('c', {0x5A}), {Binary('c', {0x5A})}},
  };
  for (const auto& c : cases) {
    // Must come before SetShortProtocol, because StopLink puts the mode back to 0.
    engine.StopLink();
    engine.SetShortProtocol(true, c.wide);
    Feed(c.bytes);
    EXPECT_EQ(Drain(), c.expected) << c.name;
  }
}

// A wide value cut short by a reset or a switch of the mode must not pair up
// with the bytes that come after it: 5A 00 00 is the value 0.
TEST_F(LinkEngineParse, WideValueStateGoesWithTheReceiver) {
  const std::pair<const char*, void (*)(LinkEngine&)> restarts[] = {
      {"ResetReceiver", [](LinkEngine& e) { e.ResetReceiver(); }},
      {"SetShortProtocol", [](LinkEngine& e) { e.SetShortProtocol(true, true); }},
      {"stop and start",
       [](LinkEngine& e) {
         // Two real changes of mode, whereas the restart above sets the mode already in force.
         e.SetShortProtocol(false, false);
         e.SetShortProtocol(true, true);
       }},
  };
  // The cuts stop while waiting for the low byte, while waiting for the high byte, and just before
  // the skip that follows the invalid 316. If that state survived, 5A 00 00 would read as 0x005A =
  // 90 after the first cut and give no value after the other two.
  for (const Bytes& cut : {Bytes{0x5A}, Bytes{0x5A, 0x07}, Bytes{0x5A, 0x3C, 0x01}}) {
    for (const auto& [name, restart] : restarts) {
      engine.StopLink();
      engine.SetShortProtocol(true, true);
      Feed(cut);
      restart(engine);
      Feed({0x5A, 0x00, 0x00});
      EXPECT_EQ(Drain(), std::vector<Got>{Binary('B', {0x41, 0x00, 0x00, 0x81})})
          << name << " after " << cut.size() << " bytes";
    }
  }
}

// The data bytes of a frame are taken in runs; a run must stop at the 128th
// byte even when the frame announces more and goes on in a later chunk.
TEST_F(LinkEngineParse, OverlongFrameIsAbandonedWhereverItsChunksEnd) {
  const Bytes overlong = Frame('A', Bytes(130, 0x11));  // ETX and checksum right
  // The frame has 135 bytes, so the splits run from 1 to 134 and fall on both sides of its 128th
  // data byte, which is byte 131 of the frame.
  for (std::size_t split = 1; split < overlong.size(); ++split) {
    engine.OnBytesReceived(overlong.data(), static_cast<int>(split));
    engine.OnBytesReceived(overlong.data() + split, static_cast<int>(overlong.size() - split));
    Feed(Frame('C', {7}));
    EXPECT_EQ(Drain(), std::vector<Got>{Binary('C', {7})}) << "split at " << split;
  }
}

// The width has no effect on the mode while the protocol is off.
TEST_F(LinkEngineParse, ShortProtocolMode) {
  struct {
    bool enabled, wide;
    int mode;
  } const cases[] = {{false, false, 0}, {false, true, 0}, {true, false, 1}, {true, true, 3}};
  for (const auto& c : cases) {
    engine.SetShortProtocol(c.enabled, c.wide);
    EXPECT_EQ(engine.ShortProtocolMode(), c.mode);
  }
}

// One notification per chunk that fills the empty queue, with the count it queued.
TEST_F(LinkEngineParse, NotifiesOnceForAChunkAndAfterEachTakeWhileSomeRemain) {
  engine.AttachWindow(&window);
  LinkMessage m;
  EXPECT_FALSE(engine.NextMessage(m));
  EXPECT_TRUE(window.posts.empty());

  Feed(Join({Frame('a'), Frame('b')}));
  EXPECT_EQ(window.posts, std::vector<int>{2});
  // The queue is not empty, so this chunk posts nothing; the takes below keep the window informed
  // instead.
  Feed(Frame('c'));
  EXPECT_EQ(window.posts, std::vector<int>{2});
  ASSERT_TRUE(engine.NextMessage(m));
  EXPECT_EQ(m.letter, 'a');
  EXPECT_EQ(window.posts, (std::vector<int>{2, 2}));
  ASSERT_TRUE(engine.NextMessage(m));
  ASSERT_TRUE(engine.NextMessage(m));
  EXPECT_EQ(m.letter, 'c');
  EXPECT_EQ(window.posts, (std::vector<int>{2, 2, 1}));
  EXPECT_FALSE(engine.NextMessage(m));
  EXPECT_EQ(window.posts.size(), 3u);

  engine.DetachWindow();
  // Without a window a message is still queued, just not announced.
  Feed(Frame('d'));
  EXPECT_EQ(window.posts.size(), 3u);
  EXPECT_EQ(engine.QueuedCount(), 1);
}

// The worker runs before the window is attached; a message it queued in that
// gap must still be announced, or no later message ever would be.
TEST_F(LinkEngineParse, AttachingAnnouncesMessagesQueuedBeforehand) {
  Feed(Frame('a'));
  engine.AttachWindow(&window);
  EXPECT_EQ(window.posts, std::vector<int>{1});
  // 'a' is still waiting, so 'b' causes no post on arrival; the second 1 comes from Drain taking
  // 'a'.
  Feed(Frame('b'));
  EXPECT_EQ(Drain(), (std::vector<Got>{Binary('a'), Binary('b')}));
  EXPECT_EQ(window.posts, (std::vector<int>{1, 1}));

  engine.DetachWindow();
  engine.AttachWindow(&window);  // nothing waiting: nothing posted
  EXPECT_EQ(window.posts.size(), 2u);
}

TEST_F(LinkEngineParse, FullQueueKeepsTheOldest128) {
  engine.AttachWindow(&window);
  // Frames 128 and 129 meet a full queue and are dropped, which leaves 0 to 127. Only the first
  // frame finds the queue empty, hence the single post.
  for (int i = 0; i < LinkEngine::kQueueSize + 2; ++i)
    Feed(Frame('A', {static_cast<std::uint8_t>(i)}));
  EXPECT_EQ(engine.QueuedCount(), LinkEngine::kQueueSize);
  EXPECT_EQ(engine.DropCounts(), (LinkDropCounts{0, 0, 2}));
  EXPECT_EQ(window.posts, std::vector<int>{1});

  LinkMessage m;
  for (int i = 0; i < LinkEngine::kQueueSize; ++i) {
    ASSERT_TRUE(engine.NextMessage(m));
    EXPECT_EQ(m.payload[0], i);
  }
  EXPECT_FALSE(engine.NextMessage(m));
  // One post per take while messages remained, each with the count then queued.
  ASSERT_EQ(window.posts.size(), static_cast<std::size_t>(LinkEngine::kQueueSize));
  EXPECT_EQ(window.posts[1], LinkEngine::kQueueSize - 1);
  EXPECT_EQ(window.posts.back(), 1);

  Feed(Frame('z'));  // the ring wraps cleanly
  EXPECT_EQ(Drain(), std::vector<Got>{Binary('z')});
}

TEST_F(LinkEngineParse, ResetReceiverDropsQueueAndPartialFrameButKeepsModeAndPendingFrame) {
  engine.SetShortProtocol(true, true);
  ASSERT_EQ(engine.BuildFrame('C', nullptr, 0), 5);
  Feed(Join({Frame('a'), {0x02, 0x03, 'b', 0x01}}));  // a frame half received
  ASSERT_EQ(engine.QueuedCount(), 1);
  engine.ResetReceiver();
  EXPECT_EQ(engine.QueuedCount(), 0);
  EXPECT_EQ(engine.ShortProtocolMode(), 3);
  EXPECT_EQ(engine.PendingFrameLength(), 5);
  // The rest of the old frame arrives in the idle state: it would have completed 'b'.
  Feed({0x05, 0x03, 0x94});
  // 0x94 is the right checksum, the complement of 0x03 + 0x62 + 0x01 + 0x05 = 0x6B, so a half
  // frame that survived the reset would show up here. None of the three bytes is 0x5A, so wide
  // mode adds nothing either.
  EXPECT_TRUE(Drain().empty());
  Feed(Frame('c'));
  EXPECT_EQ(Drain(), std::vector<Got>{Binary('c')});
}

TEST_F(LinkEngineParse, StopLinkResetsEverythingButTheWindow) {
  engine.AttachWindow(&window);
  engine.SetShortProtocol(true, false);
  ASSERT_EQ(engine.BuildFrame('C', nullptr, 0), 5);
  Feed(Frame('a'));
  platform.RunFor(300ms);
  EXPECT_EQ(engine.MillisecondsSinceReceive(), 300u);

  // No link was opened, yet the call succeeds and still clears the engine.
  EXPECT_TRUE(engine.StopLink());
  EXPECT_EQ(engine.QueuedCount(), 0);
  EXPECT_EQ(engine.ShortProtocolMode(), 0);
  EXPECT_EQ(engine.PendingFrameLength(), 0);
  EXPECT_EQ(engine.MillisecondsSinceReceive(), 0u);
  // Forgets the post for 'a', so the 1 below belongs to 'b' and shows both that the window stayed
  // attached and that the queue was emptied.
  window.posts.clear();
  Feed(Frame('b'));
  EXPECT_EQ(window.posts, std::vector<int>{1});
}

TEST_F(LinkEngineParse, MillisecondsSinceReceiveFollowsThePlatformClock) {
  platform.RunFor(1500ms);
  EXPECT_EQ(engine.MillisecondsSinceReceive(), 1500u);
  Feed({0x00});  // any bytes count, not only whole frames
  EXPECT_EQ(engine.MillisecondsSinceReceive(), 0u);
  platform.RunFor(99ms);
  EXPECT_EQ(engine.MillisecondsSinceReceive(), 99u);
}

// A frame adds 5 bytes to its data. BuildFrame takes at most 123 data bytes, 128 in all, and
// answers -1 to 124 or to a negative count, although a received frame may carry 128 data bytes.
TEST(LinkEngineBuildFrame, SizesAndBytes) {
  VirtualTimePlatform platform;
  LinkEngine engine(platform);
  EXPECT_EQ(engine.BuildFrame('C', nullptr, 0), 5);
  EXPECT_EQ(Bytes(engine.PendingFrame(), engine.PendingFrame() + 5),
            (Bytes{0x02, 0x01, 0x43, 0x03, 0xBB}));

  const Bytes record = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};
  EXPECT_EQ(engine.BuildFrame('G', record.data(), 7), 12);
  EXPECT_EQ(Bytes(engine.PendingFrame(), engine.PendingFrame() + 12), Frame('G', record));

  const Bytes big(124, 0xEE);
  EXPECT_EQ(engine.BuildFrame('I', big.data(), 123), 128);
  EXPECT_EQ(Bytes(engine.PendingFrame(), engine.PendingFrame() + 128),
            Frame('I', Bytes(big.begin(), big.begin() + 123)));
  EXPECT_EQ(engine.BuildFrame('J', big.data(), 124), -1);
  EXPECT_EQ(engine.BuildFrame('J', big.data(), -1), -1);
  EXPECT_EQ(engine.PendingFrameLength(), 128);  // the refused frames left it alone
  EXPECT_EQ(engine.PendingFrame()[2], 'I');

  // Not open: nothing to send through.
  EXPECT_EQ(engine.SendFrame(), 0);
  EXPECT_EQ(engine.SendWakeUp(), 0);
}

}  // namespace
}  // namespace qx4
