// The main window's sequences against qx4sim over loopback, with scripted
// answers to their questions, checked against the bytes the simulator logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeHostWindow.h"
#include "FrameLetters.h"
#include "SimOnLoopback.h"
#include "device/StringTable.h"
#include "host/HostSequences.h"
#include "platform/RealTimePlatform.h"
#include "sim/Simulator.h"

namespace qx4 {
namespace {

// Runs the main window's connect, configure, upload and disconnect sequences with a fake window
// that supplies the page values and answers. The sequences act on the core and on the shared
// window state, and the tests then check three records of the outcome: questions shown, command
// letters received by the simulator, and flags in the window state. A test starts the simulator,
// usually connects and opens a session, and sets a mark so that setup traffic stays out of its
// checks. Answers and edits belong after the start, which sets some of them itself.
class SequencesSim : public ::testing::Test {
 protected:
  // Takes the options by value, so the rate set here does not reach the caller's copy. Calling it
  // again replaces the simulator and updates the port the sequences connect to.
  void Start(qx4sim::Options options = {}) {
    options.rate = 50;
    sim = std::make_unique<qx4sim::Simulator>(test::SimOnLoopback(options));
    ASSERT_TRUE(sim->Start()) << sim->Error();
    fake.editText = "127.0.0.1";
    window.tcpPort = sim->TcpPort();
    // Agrees to end a session by default; a test that wants a refusal must overwrite this after
    // Start.
    fake.answers[StringId::CloseSession] = true;
  }
  void ConnectAndBegin() {
    ASSERT_TRUE(seq.ConnectSequence());
    ASSERT_TRUE(seq.BeginConfigurationSession());
    Mark();
  }
  // Later checks see only what comes after this.
  void Mark() {
    // Both records move together: the offset hides earlier bytes sent, and clearing the log hides
    // earlier window calls.
    mark = sim->ReceivedBytes().size();
    fake.log.clear();
  }
  std::string SentSinceMark() const { return test::FrameLetters(sim->ReceivedBytes(), mark); }
  // One byte of the device's mask changed, as the TEACH-IN edits leave it.
  void EditMask(std::size_t byte, std::uint8_t value) {
    BeamArray mask = core.State().teachInMask;
    mask[byte] = value;
    core.SetTeachInMask(mask);
  }

  std::unique_ptr<qx4sim::Simulator> sim;
  RealTimePlatform platform;
  CVirtualQX4 core{platform};
  HostWindowState window;
  test::FakeHostWindow fake;
  // Built from the three members above, which must therefore stay declared before it.
  HostSequences seq{core, window, fake};
  std::size_t mark = 0;
};

TEST_F(SequencesSim, ConnectIdentifiesReadsTheMaskAndShowsTheAdaptersPage) {
  Start();
  // Start has just put the numeric address here, so the name must be set after it.
  fake.editText = "localhost";
  ASSERT_TRUE(seq.ConnectSequence());
  EXPECT_EQ(test::FrameLetters(sim->ReceivedBytes(), 0), "CI");
  EXPECT_EQ(fake.items, std::vector<std::string>{"localhost"}) << "the name, not the address";
  EXPECT_EQ(window.currentAddress, "127.0.0.1");
  EXPECT_EQ(fake.Logged("page"), std::vector<std::string>{"page 127.0.0.1"});
  EXPECT_EQ(fake.connectCaption, StringId::Disconnect);
  EXPECT_TRUE(window.connected);
  // The saved copy is what later edits are compared with, so it must match the device right after
  // connecting.
  EXPECT_EQ(seq.Saved().record, sim->Record());
}

TEST_F(SequencesSim, EndingWithoutChangesAsksOnlyToCloseAndSendsOnlyE) {
  Start();
  ConnectAndBegin();
  EXPECT_TRUE(seq.EndConfigurationSession());
  EXPECT_EQ(fake.Shown(), std::vector<int>{StringId::CloseSession});
  EXPECT_EQ(SentSinceMark(), "E");
  EXPECT_FALSE(window.configuring);
  EXPECT_FALSE(sim->Configuring());
  EXPECT_EQ(fake.configureCaption, StringId::Configure);
  EXPECT_FALSE(fake.sectionEditing);
}

// Baud index 9, measure 20 and sending mode 7 are shown by no control: they are
// no change of the user's.
TEST_F(SequencesSim, ValuesNoControlShowsAreNoChange) {
  qx4sim::Options options;
  options.record = {0x01, 9, 20, 0, 7, 0x00, 100};
  Start(options);
  ConnectAndBegin();
  // A yes here makes a wrongly detected change visible: the question would appear in the list and
  // an 'H' before the 'E'.
  fake.answers[StringId::RemoteSettingsChanged] = true;
  EXPECT_TRUE(seq.EndConfigurationSession());
  EXPECT_EQ(fake.Shown(), std::vector<int>{StringId::CloseSession});
  EXPECT_EQ(SentSinceMark(), "E");
  EXPECT_EQ(sim->Record(), options.record);
}

TEST_F(SequencesSim, ChangingOnlyTheMaskAsksForItAndSendsJThenE) {
  Start();
  ConnectAndBegin();
  fake.answers[StringId::TeachInChanged] = true;
  EditMask(2, 0x07);
  EXPECT_TRUE(seq.EndConfigurationSession());
  EXPECT_EQ(fake.Shown(), (std::vector<int>{StringId::CloseSession, StringId::TeachInChanged}));
  // The mask goes out while the session is still open, and the unchanged record sends no 'H'.
  EXPECT_EQ(SentSinceMark(), "JE");
  EXPECT_EQ(sim->TeachIn()[2], 0x07);
}

TEST_F(SequencesSim, EveryMaskByteCountsAsAChange) {
  Start();
  ConnectAndBegin();
  EditMask(47, 0x01);  // beyond the 33 bytes this curtain has
  // No answer is set for the mask question, which the fake takes as a no. Declining the upload
  // drops the edit but does not stop the session from ending.
  EXPECT_TRUE(seq.EndConfigurationSession());
  EXPECT_EQ(fake.Shown(), (std::vector<int>{StringId::CloseSession, StringId::TeachInChanged}));
  EXPECT_EQ(SentSinceMark(), "E") << "declined: nothing sent";
  EXPECT_EQ(core.State().teachInMask, seq.Saved().teachIn) << "and the mask put back";
}

TEST_F(SequencesSim, DecliningToCloseLeavesEverythingAsItWas) {
  Start();
  ConnectAndBegin();
  fake.answers[StringId::CloseSession] = false;
  EditMask(2, 0x07);
  EXPECT_FALSE(seq.EndConfigurationSession());
  EXPECT_EQ(SentSinceMark(), "");
  EXPECT_TRUE(window.configuring);
  EXPECT_TRUE(sim->Configuring());
  // Unlike a declined upload, a declined close keeps the edit, so the user can go on working in
  // the session.
  EXPECT_EQ(core.State().teachInMask[2], 0x07);
}

TEST_F(SequencesSim, AnInvalidDelayStopsTheEndWithTheSessionOpen) {
  Start();
  ConnectAndBegin();
  fake.remote.delay = 201;
  // Closing was agreed to in Start, so the refusal comes from the delay and not from an answer.
  EXPECT_FALSE(seq.EndConfigurationSession());
  EXPECT_EQ(SentSinceMark(), "");
  EXPECT_TRUE(window.configuring);
  EXPECT_TRUE(sim->Configuring());
}

// The rounds differ in the record's first byte and in the answer. The simulator already holds the
// record in each, so an 'H' shows that the button uploads without looking for changes.
TEST_F(SequencesSim, UploadSendsAnUnchangedRecordAndAsksFirstAboveTwentyMilliseconds) {
  struct Case {
    const char* name;
    ConfigRecord record;
    bool scanCycleAnswer;
    std::vector<int> shown;
    std::string sent;
    // What OnUploadButton returns: 1 when the record was sent, 0 when the user declined.
    int result;
  };
  const Case cases[] = {
      {"within the scan cycle", {0, 3, 1, 0, 0, 0, 100}, false, {}, "H", 1},
      {"above it, declined", {1, 3, 1, 0, 0, 0, 100}, false, {StringId::ScanCycleExceeded}, "", 0},
      {"above it, accepted", {1, 3, 1, 0, 0, 0, 100}, true, {StringId::ScanCycleExceeded}, "H", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qx4sim::Options options;
    options.record = c.record;
    Start(options);
    ConnectAndBegin();
    // `fake` is shared by all rounds and keeps its answers, so each round sets its own.
    fake.answers[StringId::ScanCycleExceeded] = c.scanCycleAnswer;
    EXPECT_EQ(seq.OnUploadButton(), c.result);
    EXPECT_EQ(fake.Shown(), c.shown);
    EXPECT_EQ(SentSinceMark(), c.sent);
    fake.answers[StringId::RemoteSettingsChanged] = false;
    // Ends the session and closes the link before the next round replaces the simulator; otherwise
    // its ConnectSequence would start from a connected window.
    ASSERT_TRUE(seq.DisconnectSequence());
  }
}

TEST_F(SequencesSim, DisconnectingInASessionRunsTheWholeEnd) {
  Start();
  ConnectAndBegin();
  fake.answers[StringId::CloseSession] = false;
  // Refusing to close the session also cancels the disconnect, so the connection stays up on both
  // sides.
  EXPECT_FALSE(seq.DisconnectSequence());
  EXPECT_TRUE(window.connected);
  EXPECT_TRUE(sim->HostConnected());

  fake.answers[StringId::CloseSession] = true;
  // The same button connects or disconnects depending on the window state; here it is connected.
  // The single 'E' below covers both attempts, as the refused one sent nothing.
  EXPECT_TRUE(seq.OnConnectButton());
  EXPECT_EQ(SentSinceMark(), "E");
  EXPECT_FALSE(window.connected);
  EXPECT_FALSE(window.configuring);
  // The reopen after the session took the record's 57600 baud; read before the reset.
  EXPECT_EQ(fake.Logged("baud"), std::vector<std::string>{"baud 57600"});
  EXPECT_EQ(fake.Logged("reset pages").size(), 1u);
  EXPECT_EQ(fake.Logged("default page").size(), 1u);
  EXPECT_EQ(fake.connectCaption, StringId::Connect);
  EXPECT_FALSE(core.Link().IsOpen());
}

TEST_F(SequencesSim, ALinkLostMidReplyEndsTheCommandAtOnceAndTheNextConnectWorks) {
  qx4sim::Options options;
  options.record = {0, 3, 1, 0, 0, 0, 100};  // nothing sent unasked
  // Frames are counted from the connection's start, so this relies on the record above: an unasked
  // frame would shift the cut away from the reply to 'D'.
  options.cutFrame = 3;                      // 'c', 'i', then half of 'd' and the close
  Start(options);
  ASSERT_TRUE(seq.ConnectSequence());
  // Set by hand, since ConnectAndBegin would require the session to begin, which must fail here.
  Mark();
  fake.remote.delay = 77;  // an edit on the page
  EXPECT_FALSE(seq.BeginConfigurationSession());
  EXPECT_EQ(SentSinceMark(), "D") << "abandoned at once, not after five transmissions";
  // Lost on line, before the session began: no session's edits to keep.
  EXPECT_EQ(fake.Shown(), (std::vector<int>{StringId::CommunicationError, StringId::ConnectionLost}));
  EXPECT_TRUE(core.State().linkLost);
  EXPECT_FALSE(window.connected);
  EXPECT_EQ(fake.connectCaption, StringId::Connect);
  EXPECT_EQ(core.State().configRecord, (ConfigRecord{0, 3, 1, 0, 0, 0, 100}));
  EXPECT_EQ(fake.remote.delay, 77) << "the values on the pages are kept";
  // The simulator is still running and accepts a second connection. The lost-link flag stays set
  // after the failure until this connect clears it.
  EXPECT_TRUE(seq.OnConnectButton());
  EXPECT_TRUE(window.connected);
  EXPECT_FALSE(core.State().linkLost);
}

}  // namespace
}  // namespace qx4
