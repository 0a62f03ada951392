// The reply table and identification, message by message.
#include <gtest/gtest.h>

#include "DeviceStateAccess.h"
#include "Frames.h"
#include "RecordingView.h"
#include "device/CVirtualQX4.h"
#include "device/DeviceConstants.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4 {
namespace {

using test::Bytes;
using test::Message;

// Hands messages straight to the device object, mostly without the link, and logs what its view is
// asked to do. The core is declared last, so it is destroyed first, while the platform it refers
// to and the view still exist.
class Replies : public ::testing::Test {
 protected:
  Replies() { core.AttachView(&view); }
  ~Replies() override { core.AttachView(nullptr); }

  VirtualTimePlatform platform;
  test::RecordingView view;
  CVirtualQX4 core{platform};
};

// One row of the table: the state a message meets and what it must leave behind. The two flags
// tell the outcomes apart. Both true means the command ended with a reply, both false means the
// message was ignored and the command goes on waiting, and a stopped timer without a reply means
// the command ended unsuccessfully, as in OffLineBadCount.
struct RouteCase {
  const char* name;
  SessionState session;
  std::uint8_t letter;
  Bytes payload;
  SessionState after;
  bool replyReceived;
  bool replyTimerStopped;
};

class ReplyTable : public Replies, public ::testing::WithParamInterface<RouteCase> {};

// Puts the core into the row's session state directly and starts the reply timer by hand, as if a
// command were waiting. No virtual time is run here, so the 2500 ms cannot elapse, and a timer
// that is gone afterwards was stopped by the message itself.
TEST_P(ReplyTable, EndsCommandOrIgnoresByStateAndLetter) {
  const RouteCase& c = GetParam();
  DeviceStateAccess::Of(core).sessionState = c.session;
  platform.StartTimer(&core, device::ReplyTimer, 2500);

  core.HandleMessage(Message(c.letter, c.payload));

  EXPECT_EQ(core.State().sessionState, c.after);
  EXPECT_EQ(core.State().replyReceived, c.replyReceived);
  EXPECT_EQ(!platform.IsTimerRunning(&core, device::ReplyTimer), c.replyTimerStopped);
}

// The payload is the beam count, the switch byte and the seven record bytes. 105 is 5 times 21, so
// the count is accepted.
const Bytes kC105{105, 0x80, 1, 3, 1, 0, 0, 0, 100};
// 22 leaves a remainder of 1 when divided by 21, so this count is refused.
const Bytes kC22{22, 0x80, 1, 3, 1, 0, 0, 0, 100};
// A 'q' payload has one more byte at its end, the beams per segment. 60 would divide by 6, so it
// is the closing 7 that gets this reply refused.
const Bytes kQBadSegment{60, 0x80, 1, 3, 1, 0, 0, 0, 100, 7};

// The same letter can end a command in one state and be ignored in another: 'd' counts only on
// line, 'e' and 'g' only while configuring, and 'i' in both. A refused count also differs by
// state: off line it leaves replyReceived false, on line it sets it. Each row's name becomes the
// suffix of its test name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplyTable,
    ::testing::Values(
        RouteCase{"OffLineIdentified", SessionState::OffLine, 'c', kC105, SessionState::OnLine,
                  true, true},
        RouteCase{"OffLineBadCount", SessionState::OffLine, 'c', kC22, SessionState::OffLine, false,
                  true},
        RouteCase{
            "OffLineOther", SessionState::OffLine, 'd', {}, SessionState::OffLine, false, false},
        RouteCase{
            "OnLineEnter", SessionState::OnLine, 'd', {}, SessionState::Configuring, true, true},
        RouteCase{"OnLineBadCount", SessionState::OnLine, 'c', kC22, SessionState::OnLine, true,
                  true},
        RouteCase{"OnLineBadSegment", SessionState::OnLine, 'q', kQBadSegment, SessionState::OnLine,
                  false, true},
        RouteCase{"OnLineTeachIn", SessionState::OnLine, 'i', Bytes(33, 0), SessionState::OnLine,
                  true, true},
        RouteCase{"OnLineRecordIgnored", SessionState::OnLine, 'g', Bytes(7, 0),
                  SessionState::OnLine, false, false},
        RouteCase{
            "OnLineEndIgnored", SessionState::OnLine, 'e', {}, SessionState::OnLine, false, false},
        // Acknowledges and the text belong to a configuration session only.
        RouteCase{"OnLineWrittenIgnored",
                  SessionState::OnLine,
                  'h',
                  {},
                  SessionState::OnLine,
                  false,
                  false},
        RouteCase{"OnLineTeachInWrittenIgnored",
                  SessionState::OnLine,
                  'j',
                  {},
                  SessionState::OnLine,
                  false,
                  false},
        RouteCase{"OnLineTextIgnored", SessionState::OnLine, 'k', Bytes(10, 'A'),
                  SessionState::OnLine, false, false},
        RouteCase{"OnLineUppercaseReplyIgnored",
                  SessionState::OnLine,
                  'D',
                  {},
                  SessionState::OnLine,
                  false,
                  false},
        RouteCase{"ConfiguringRecord", SessionState::Configuring, 'g', Bytes(7, 0),
                  SessionState::Configuring, true, true},
        RouteCase{"ConfiguringWritten",
                  SessionState::Configuring,
                  'h',
                  {},
                  SessionState::Configuring,
                  true,
                  true},
        RouteCase{"ConfiguringTeachInWritten",
                  SessionState::Configuring,
                  'j',
                  {},
                  SessionState::Configuring,
                  true,
                  true},
        RouteCase{"ConfiguringTeachIn", SessionState::Configuring, 'i', Bytes(33, 0),
                  SessionState::Configuring, true, true},
        RouteCase{"ConfiguringText", SessionState::Configuring, 'k', Bytes(10, 'A'),
                  SessionState::Configuring, true, true},
        RouteCase{
            "ConfiguringEnd", SessionState::Configuring, 'e', {}, SessionState::OnLine, true, true},
        RouteCase{"ConfiguringEnterIgnored",
                  SessionState::Configuring,
                  'd',
                  {},
                  SessionState::Configuring,
                  false,
                  false},
        RouteCase{"ConfiguringIdentifyIgnored", SessionState::Configuring, 'c', kC105,
                  SessionState::Configuring, false, false},
        RouteCase{"ConfiguringDataIgnored", SessionState::Configuring, 'A', Bytes(16, 0xFF),
                  SessionState::Configuring, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// One identification reply and the state expected after it. For a refused row the expected values
// are those from before the message: 21 beams per segment, 231 beams and a span of 231 from the
// new core, plus the switches and record that the test presets.
struct IdentCase {
  const char* name;
  std::uint8_t letter;
  Bytes payload;
  bool accepted;
  int beamsPerSegment;
  int beamCount;
  int spanBeams;
  std::uint8_t dipSwitches;
  ConfigRecord record;
};

class Identification : public Replies, public ::testing::WithParamInterface<IdentCase> {};

// The presets 0x11 and seven nines occur in no row's payload, so a value that was overwritten
// cannot be mistaken for one that was left alone. The session is not set, so each row starts off
// line.
TEST_P(Identification, ReadsCountSwitchesAndRecordOrRefuses) {
  const IdentCase& c = GetParam();
  DeviceStateAccess::Of(core).dipSwitches = 0x11;
  core.SetConfigRecord({9, 9, 9, 9, 9, 9, 9});

  core.HandleMessage(Message(c.letter, c.payload));

  EXPECT_EQ(core.State().sessionState, c.accepted ? SessionState::OnLine : SessionState::OffLine);
  EXPECT_EQ(core.State().beamsPerSegment, c.beamsPerSegment);
  EXPECT_EQ(core.State().beamCount, c.beamCount);
  EXPECT_EQ(core.State().spanBeams, c.spanBeams);
  EXPECT_EQ(core.State().dipSwitches, c.dipSwitches);
  EXPECT_EQ(core.State().configRecord, c.record);
}

// Must equal the record the test sets before the message, or the refused rows fail.
const ConfigRecord kUnchanged{9, 9, 9, 9, 9, 9, 9};

// The count takes one or two bytes, low byte first: 0x50, 0x01 is 0x0150, or 336. A ten-byte
// payload is a two-byte count with 'c' but a one-byte count with 'q', because of its extra closing
// byte, so length alone does not decide. 0xFF, 0xFF reads as -1. With 'q', 102 is 17 times 6 and
// accepted, 108 is 18 times 6 and already too large, and 21 is no multiple of 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, Identification,
    ::testing::Values(IdentCase{"OneByteCount",
                                'c',
                                {105, 0x81, 1, 2, 3, 4, 5, 6, 7},
                                true,
                                21,
                                105,
                                231,
                                0x81,
                                {1, 2, 3, 4, 5, 6, 7}},
                      IdentCase{"TwoByteCount",
                                'c',
                                {0x50, 0x01, 0x82, 1, 2, 3, 4, 5, 6, 7},
                                true,
                                21,
                                336,
                                336,
                                0x82,
                                {1, 2, 3, 4, 5, 6, 7}},
                      IdentCase{"SixBeamOneByte",
                                'q',
                                {102, 0x80, 1, 2, 3, 4, 5, 6, 7, 6},
                                true,
                                6,
                                102,
                                102,
                                0x80,
                                {1, 2, 3, 4, 5, 6, 7}},
                      IdentCase{"SixBeamTwoBytes",
                                'q',
                                {66, 0, 0x80, 1, 2, 3, 4, 5, 6, 7, 6},
                                true,
                                6,
                                66,
                                66,
                                0x80,
                                {1, 2, 3, 4, 5, 6, 7}},
                      IdentCase{"SixBeamBadSegment",
                                'q',
                                {60, 0x80, 1, 2, 3, 4, 5, 6, 7, 7},
                                false,
                                21,
                                231,
                                231,
                                0x11,
                                kUnchanged},
                      // A refused reply changes nothing, the family values included.
                      IdentCase{"CountNotMultiple",
                                'c',
                                {22, 0x80, 1, 2, 3, 4, 5, 6, 7},
                                false,
                                21,
                                231,
                                231,
                                0x11,
                                kUnchanged},
                      IdentCase{"NegativeCount",
                                'c',
                                {0xFF, 0xFF, 0x80, 1, 2, 3, 4, 5, 6, 7},
                                false,
                                21,
                                231,
                                231,
                                0x11,
                                kUnchanged},
                      IdentCase{"CountTooLarge",
                                'q',
                                {108, 0x80, 1, 2, 3, 4, 5, 6, 7, 6},
                                false,
                                21,
                                231,
                                231,
                                0x11,
                                kUnchanged},
                      IdentCase{"CountOfTheOtherFamily",
                                'q',
                                {21, 0x80, 1, 2, 3, 4, 5, 6, 7, 6},
                                false,
                                21,
                                231,
                                231,
                                0x11,
                                kUnchanged}),
    [](const auto& p) { return std::string(p.param.name); });

// On line, a refused count ends the command but must leave the curtain that is
// drawn as it was: every later array is checked against that model.
TEST_F(Replies, RefusedIdentificationOnLineKeepsTheModel) {
  // 336 beams are 16 segments of 21.
  core.HandleMessage(Message('c', {0x50, 0x01, 0x80, 1, 3, 1, 0, 0, 0, 100}));  // 336 beams
  ASSERT_EQ(core.State().sessionState, SessionState::OnLine);
  // Drops the calls of the accepted reply, so that the empty list below speaks for the refused one
  // alone.
  view.calls.clear();

  // Ten bytes with 'q' mean a one-byte count: 7 beams, switches 0x00, a record of nines and 6
  // beams per segment. 7 is no multiple of 6. Every value differs from the model in use, so a
  // partial update would show.
  core.HandleMessage(Message('q', {7, 0x00, 9, 9, 9, 9, 9, 9, 9, 6}));

  EXPECT_TRUE(core.State().replyReceived);
  EXPECT_EQ(core.State().beamsPerSegment, 21);
  EXPECT_EQ(core.State().maxSegments, 16);
  EXPECT_EQ(core.State().beamCount, 336);
  EXPECT_EQ(core.State().spanBeams, 336);
  EXPECT_EQ(core.State().dipSwitches, 0x80);
  EXPECT_EQ(core.State().configRecord, (ConfigRecord{1, 3, 1, 0, 0, 0, 100}));
  EXPECT_TRUE(view.calls.empty());
  // The refused letter and count are kept apart from the state, where they can be read without
  // touching the model.
  ASSERT_TRUE(core.RefusedIdentification());
  EXPECT_EQ(core.RefusedIdentification()->letter, 'q');
  EXPECT_EQ(core.RefusedIdentification()->beamCount, 7);
}

// Compares the whole call list, so the order counts too: the layout changes before anything is
// drawn with it. The preset 7 must not reach the view; the one measure call expected is field 0
// with value 0.
TEST_F(Replies, AcceptedIdentificationRedrawsWithMeasuresCleared) {
  DeviceStateAccess::Of(core).measure1 = 7;
  view.calls.clear();
  core.HandleMessage(Message('c', {105, 0x80, 1, 3, 1, 0, 0, 0, 100}));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"layout", "status", "beams", "measure0=0"}));
}

// Starts with a different state byte, valid beam data and a running supervision timer, so that
// each of the three checks can only pass if the reply changed something. The session must be on
// line first, since 'd' is ignored in the other states.
TEST_F(Replies, EnterReplyMarksStateByteAndStopsSupervision) {
  DeviceStateAccess::Of(core).sessionState = SessionState::OnLine;
  DeviceStateAccess::Of(core).lastStateByte = 0x86;
  DeviceStateAccess::Of(core).beamDataValid = true;
  platform.StartTimer(&core, device::SupervisionTimer, 1000);

  core.HandleMessage(Message('d', {}));

  EXPECT_EQ(core.State().lastStateByte, 0xC1);
  EXPECT_FALSE(core.State().beamDataValid);
  EXPECT_FALSE(platform.IsTimerRunning(&core, device::SupervisionTimer));
}

TEST_F(Replies, ShortRepliesReadMissingBytesAsZero) {
  DeviceStateAccess::Of(core).sessionState = SessionState::Configuring;
  // An earlier, longer message leaves its bytes in the payload buffer.
  LinkMessage m = Message('g', Bytes(20, 0xEE));
  // Only the length shrinks; bytes 3 to 19 still hold 0xEE. A handler that read past the length
  // would give a record of 1, 2, 3 and four times 0xEE.
  m.length = 3;
  m.payload[0] = 1;
  m.payload[1] = 2;
  m.payload[2] = 3;
  core.HandleMessage(m);
  EXPECT_EQ(core.State().configRecord, (ConfigRecord{1, 2, 3, 0, 0, 0, 0}));

  m.letter = 'k';
  core.HandleMessage(m);
  // The same three bytes taken as text. The first missing byte counts as zero and so ends the text
  // after three characters.
  EXPECT_EQ(core.State().curtainText, std::string("\x01\x02\x03", 3));
}

// The first reply stops at its zero byte, so the two Z after it are dropped. The second has twelve
// characters and no zero, and is cut to ten.
TEST_F(Replies, TextReplyEndsAtZeroOrTenthByte) {
  DeviceStateAccess::Of(core).sessionState = SessionState::Configuring;
  core.HandleMessage(Message('k', {'Q', 'X', '4', 0, 'Z', 'Z'}));
  EXPECT_EQ(core.State().curtainText, "QX4");
  core.HandleMessage(Message('k', Bytes(12, 'W')));
  EXPECT_EQ(core.State().curtainText, "WWWWWWWWWW");
}

// The message carries 48 bytes of 0xFF, but only the first 33 belong to the teach-in mask. Bytes
// 33 to 47 must keep the 0x11 set before, although the message had data for them.
TEST_F(Replies, TeachInReplyCopiesOnlyTeachInBytes) {
  DeviceStateAccess::Of(core).sessionState = SessionState::OnLine;
  BeamArray before;
  before.fill(0x11);
  core.SetTeachInMask(before);
  view.calls.clear();
  core.HandleMessage(Message('i', Bytes(48, 0xFF)));
  for (int i = 0; i < 48; ++i) {
    EXPECT_EQ(core.State().teachInMask[std::size_t(i)], i < 33 ? 0xFF : 0x11) << i;
  }
  EXPECT_EQ(view.calls, std::vector<std::string>{"invalidate"});
  // The test never starts this timer itself; on line it must be running once the reply is handled.
  EXPECT_TRUE(platform.IsTimerRunning(&core, device::SupervisionTimer));
}

// The supervision is stopped for the whole configuration session.
TEST_F(Replies, TeachInReplyWhileConfiguringLeavesSupervisionStopped) {
  DeviceStateAccess::Of(core).sessionState = SessionState::Configuring;
  // 'i' is taken in this state too, so the reply flag is set, but unlike on line the timer must
  // not come on.
  core.HandleMessage(Message('i', Bytes(33, 0)));
  EXPECT_TRUE(core.State().replyReceived);
  EXPECT_FALSE(platform.IsTimerRunning(&core, device::SupervisionTimer));
}

// Calls the handler with no bytes ever given to the link. It must cope with an empty queue and
// neither begin streaming nor count a reply.
TEST_F(Replies, EmptyQueueNotificationDoesNothing) {
  DeviceStateAccess::Of(core).sessionState = SessionState::OnLine;
  core.OnDeviceMessage();
  EXPECT_FALSE(core.State().streaming);
  EXPECT_FALSE(core.State().replyReceived);
}

// The complete frame makes the link post a notification, which waits in the platform's loop until
// RunFor. The platform is declared first and outlives the core, so the posted call really runs
// after the object is gone. There is no value to compare: the test passes if nothing touches the
// destroyed core.
TEST(DeviceObjectLifetime, NotificationPostedBeforeDestructionIsDropped) {
  VirtualTimePlatform platform;
  auto core = std::make_unique<CVirtualQX4>(platform);
  core->Link().AttachWindow(core.get());
  const Bytes frame = test::Frame('c', {105, 0x80, 1, 3, 1, 0, 0, 0, 100});
  core->Link().OnBytesReceived(frame.data(), static_cast<int>(frame.size()));
  core.reset();
  platform.RunFor(std::chrono::milliseconds(10));  // runs the posted notification
  SUCCEED();
}

// Both frames arrive in one call, before the loop runs. The first takes the core from off line to
// on line, and only then does 'd' lead to Configuring. The final state thus proves that both were
// handled, and in order; had the second been left in the queue, the session would still be on
// line.
TEST_F(Replies, NotificationTakesOneMessagePerCall) {
  core.Link().AttachWindow(&core);
  Bytes two = test::Frame('c', {105, 0x80, 1, 3, 1, 0, 0, 0, 100});
  const Bytes enter = test::Frame('d');
  two.insert(two.end(), enter.begin(), enter.end());
  core.Link().OnBytesReceived(two.data(), static_cast<int>(two.size()));
  platform.RunFor(std::chrono::milliseconds(1));
  EXPECT_EQ(core.State().sessionState, SessionState::Configuring);
  core.Link().DetachWindow();
}

}  // namespace
}  // namespace qx4
