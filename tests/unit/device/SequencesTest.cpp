// The main window's sequences in virtual time against a scripted adapter: the
// failures that take the commands' whole retries, and the repaired faults.
#include <gtest/gtest.h>

#include "FakeHostWindow.h"
#include "ScriptedAdapter.h"
#include "device/StringTable.h"
#include "host/HostSequences.h"
#include "host/LostSession.h"

namespace qx4 {
namespace {

using test::Bytes;

class Sequences : public ::testing::Test {
 protected:
  void SetUp() override {
    fake.editText = "127.0.0.1";
    window.tcpPort = std::stoi(adapter.PortText());
    fake.answers[StringId::CloseSession] = true;
  }

  // Clears both logs, so a test sees only what it causes itself. The return type must stay void,
  // because ASSERT_TRUE leaves the function without a value.
  void ConnectAndBegin() {
    ASSERT_TRUE(seq.ConnectSequence());
    ASSERT_TRUE(seq.BeginConfigurationSession());
    fake.log.clear();
    adapter.letters.clear();
  }

  VirtualTimePlatform platform;
  CVirtualQX4 core{platform};
  test::ScriptedAdapter adapter{platform, core};
  HostWindowState window;
  test::FakeHostWindow fake;
  HostSequences seq{core, window, fake};
};

TEST_F(Sequences, FailedIdentificationClosesTheLinkBeforeTheError) {
  adapter.drop = "C";
  // Starts as true, so the check below also fails if no message is ever shown.
  bool openAtError = true;
  fake.onShow = [&](int) { openAtError = core.Link().IsOpen(); };
  EXPECT_FALSE(seq.ConnectSequence());
  EXPECT_EQ(fake.Shown(), std::vector<int>{StringId::CommunicationError});
  EXPECT_FALSE(openAtError) << "an adapter serves one host: the link must not stay open";
  EXPECT_FALSE(window.connected);
  // The address is listed even though the connection failed.
  EXPECT_EQ(fake.items, std::vector<std::string>{"127.0.0.1"});
}

// An empty box stands for this machine: it is tried, and never listed.
TEST_F(Sequences, AnEmptyAddressBoxAddsNoEntry) {
  fake.editText.clear();
  seq.ConnectSequence();
  EXPECT_TRUE(fake.items.empty());
  seq.DisconnectSequence();
}

TEST_F(Sequences, FailedTeachInReadWhileConnectingLeavesNoConnection) {
  adapter.drop = "I";
  EXPECT_FALSE(seq.ConnectSequence());
  // One answered identification, then the teach-in request sent five times without an answer.
  EXPECT_EQ(adapter.letters, "CIIIII");
  EXPECT_EQ(fake.Shown(), std::vector<int>{StringId::CommunicationError});
  EXPECT_FALSE(core.Link().IsOpen());
  EXPECT_FALSE(window.connected);
  EXPECT_EQ(core.State().sessionState, SessionState::OffLine);
  EXPECT_TRUE(fake.Logged("caption").empty());
}

TEST_F(Sequences, FailedEnterConfigurationSwitchesShortProtocolBackOn) {
  adapter.identification = {105, 0x80, 0x81, 3, 2, 0, 0, 0, 100};  // short protocol, top dark beam
  ASSERT_TRUE(seq.ConnectSequence());
  platform.RunFor(std::chrono::milliseconds(50));
  // Makes sure the short protocol is on before the command; otherwise the same check after the
  // failure would prove nothing.
  ASSERT_NE(core.Link().ShortProtocolMode(), 0);
  adapter.drop = "D";
  EXPECT_FALSE(seq.BeginConfigurationSession());
  platform.RunFor(std::chrono::milliseconds(50));
  EXPECT_NE(core.Link().ShortProtocolMode(), 0);
  EXPECT_EQ(fake.Shown(), std::vector<int>{StringId::CommunicationError});
  EXPECT_FALSE(window.configuring);
}

TEST_F(Sequences, FailedEndCommandIsReportedAndTheWindowLeavesTheSession) {
  ConnectAndBegin();
  adapter.drop = "E";
  // Returns true although 'E' is never answered. The window leaves the session, while the device
  // state stays at Configuring because only the 'e' reply changes it.
  EXPECT_TRUE(seq.EndConfigurationSession());
  EXPECT_EQ(fake.Shown(), (std::vector<int>{StringId::CloseSession, StringId::CommunicationError}));
  EXPECT_FALSE(window.configuring);
  EXPECT_EQ(core.State().sessionState, SessionState::Configuring) << "the curtain still is";
}

// Whatever the end of a session did not send is put back, so that neither the
// short protocol nor the next snapshot works on values the curtain never got.
TEST_F(Sequences, EndingPutsBackWhatWasNotSent) {
  // drop names the write that gets no answer, and scanCycleYes is the reply to the scan cycle
  // question. In the first row nothing is dropped: the "no" alone keeps the record from being
  // sent.
  struct Case {
    const char* name;
    std::string drop;
    bool changeRecord;
    bool changeMask;
    bool scanCycleYes;
  };
  const Case cases[] = {
      {"declined scan cycle", "", true, false, false},
      {"unanswered record write", "H", true, false, true},
      {"unanswered mask write", "J", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConnectAndBegin();
    // A copy, so it still holds the old values after the session has ended.
    const HostSequences::Snapshot before = seq.Saved();
    fake.answers[StringId::RemoteSettingsChanged] = true;
    fake.answers[StringId::TeachInChanged] = true;
    fake.answers[StringId::ScanCycleExceeded] = c.scanCycleYes;
    if (c.changeRecord) {
      fake.remote.software = 1;  // beam arrays at 9600 baud: above 20 ms per scan cycle
      fake.remote.measure1 = 1;
      fake.remote.baudIndex = 0;
    }
    if (c.changeMask) {
      BeamArray edited = core.State().teachInMask;
      edited[3] = 0x05;
      core.SetTeachInMask(edited);
    }
    // The adapter stores a written record or mask only when it answers, so a dropped 'H' or 'J'
    // leaves its own values as they were for the next row.
    adapter.drop = c.drop;

    EXPECT_TRUE(seq.EndConfigurationSession());
    EXPECT_EQ(core.State().configRecord, before.record);
    EXPECT_EQ(core.State().teachInMask, before.teachIn);
    EXPECT_EQ(fake.remote, RemoteProgFields::FromRecord(before.record)) << "the pages show it too";
    EXPECT_EQ(core.State().recordedBaudIndex, before.record[1]);
    // All rows share one core and adapter, so the link is closed and answering again before the
    // next row connects.
    adapter.drop.clear();
    ASSERT_TRUE(seq.DisconnectSequence());
  }
}

// A session compares with what the curtain held when it began: a record that
// changed after the connect (here by a re-identification) is no edit of the user.
TEST_F(Sequences, ASessionStartsFromTheRecordItFinds) {
  ASSERT_TRUE(seq.ConnectSequence());
  Bytes reidentified = adapter.identification;
  reidentified.back() = 150;  // the output delay
  const Bytes reply = test::Frame('c', reidentified);
  core.Link().OnBytesReceived(reply.data(), static_cast<int>(reply.size()));
  platform.RunFor(std::chrono::milliseconds(10));
  const ConfigRecord found = core.State().configRecord;
  ASSERT_EQ(found[RecordByte::kDelay], 150);
  ASSERT_TRUE(seq.BeginConfigurationSession());
  fake.log.clear();
  adapter.letters.clear();

  EXPECT_TRUE(seq.EndConfigurationSession());
  EXPECT_EQ(fake.Shown(), std::vector<int>{StringId::CloseSession}) << "nothing was edited";
  EXPECT_EQ(adapter.letters, "E");
  EXPECT_EQ(core.State().configRecord, found);
}

// With the teach-in page active, the button reads only the mask: 'I' goes out and 'G' does not.
// The downloaded byte 0x1F also reaches the saved snapshot, while the delay of 42 stays.
TEST_F(Sequences, DownloadingTheMaskKeepsUnsentEditsOfTheRemotePage) {
  ConnectAndBegin();
  fake.activePage = ConfigPage::TeachIn;
  fake.remote.delay = 42;
  adapter.mask[0] = 0x1F;
  EXPECT_TRUE(seq.OnDownloadButton());
  EXPECT_EQ(adapter.letters, "I");
  EXPECT_EQ(fake.remote.delay, 42);
  EXPECT_EQ(fake.log, std::vector<std::string>{"teach-in page"});
  EXPECT_EQ(seq.Saved().teachIn[0], 0x1F);
}

// A record that no field allows, as an adapter reported it: kept for the
// comparison at End, where nothing changed, but never sent.
TEST_F(Sequences, ARecordThatNoFieldAllowsIsNeverUploaded) {
  adapter.identification = {105, 0x80, 0x01, 0x09, 0x28, 0x4D, 0x07, 0xFF, 0x32};
  ConnectAndBegin();
  EXPECT_EQ(seq.OnUploadButton(), -1);
  EXPECT_EQ(fake.Shown(), std::vector<int>{StringId::InvalidBaudRate});
  EXPECT_EQ(adapter.letters, "") << "no 'H'";
  fake.log.clear();
  EXPECT_TRUE(seq.EndConfigurationSession());
  EXPECT_EQ(fake.Shown(), std::vector<int>{StringId::CloseSession});
  EXPECT_EQ(adapter.letters, "E");

  // An edit that leaves another invalid byte is refused by that byte's name.
  ASSERT_TRUE(seq.BeginConfigurationSession());
  fake.log.clear();
  adapter.letters.clear();
  fake.remote.baudIndex = 3;
  EXPECT_EQ(seq.OnUploadButton(), -1);
  EXPECT_EQ(fake.Shown(), std::vector<int>{StringId::InvalidMeasure1});
  EXPECT_EQ(adapter.letters, "");
}

TEST_F(Sequences, NoSequenceStartsInsideAnothersWait) {
  ASSERT_TRUE(seq.ConnectSequence());
  // The Enter rule posts a Connect; a posted call runs inside every nested wait.
  bool nested = true;
  // The adapter calls this before it replies, so the posted button press runs while the command is
  // still waiting. nested starts as true, so a press that never ran would fail the check as well.
  adapter.onFrame = [&](char letter) {
    if (letter == 'D') platform.Post([&] { nested = seq.OnConnectButton(); });
  };
  EXPECT_TRUE(seq.BeginConfigurationSession());
  EXPECT_FALSE(nested);
  EXPECT_TRUE(window.connected);
  EXPECT_TRUE(window.configuring);
  EXPECT_FALSE(seq.Running());

  // Nor inside the wait of a command that no sequence sent (the supervision's
  // identification).
  nested = true;
  adapter.onFrame = [&](char letter) {
    if (letter == 'I') platform.Post([&] { nested = seq.OnConfigureButton(); });
  };
  EXPECT_TRUE(core.ReadTeachIn(false));
  EXPECT_FALSE(nested);
  EXPECT_TRUE(window.configuring);
  // No 'E' was sent, so the refused press did not end the session.
  EXPECT_EQ(adapter.letters.find('E'), std::string::npos);

  // Nor inside a message box, where no command waits: Disconnect pressed by a
  // posted call while the end of the session asks whether to close it.
  nested = true;
  bool pressed = false;
  adapter.onFrame = nullptr;
  adapter.letters.clear();
  fake.onShow = [&](int id) {
    if (id != StringId::CloseSession || pressed) return;
    // Set before the press, so a further question raised by it could not press again without end.
    pressed = true;
    nested = seq.OnConnectButton();
  };
  EXPECT_TRUE(seq.EndConfigurationSession());
  EXPECT_FALSE(nested);
  EXPECT_EQ(adapter.letters, "E");
  EXPECT_TRUE(window.connected);
  EXPECT_TRUE(core.Link().IsOpen());
}

class LinkLost : public Sequences {
 protected:
  // Ends the link as the worker does when the adapter closes it.
  void LoseLinkAt(char letter) {
    adapter.drop = std::string(1, letter);
    adapter.onFrame = [this, letter](char sent) {
      if (sent == letter) platform.Post([this] { core.PostLinkLost(); });
    };
  }
  // Edits on the remote page and in the TEACH-IN mask, then the link lost
  // while the session waits for the user.
  void LoseSessionWithEdits() {
    ConnectAndBegin();
    curtainDelay = fake.remote.delay;
    fake.remote.delay = 77;
    core.ToggleTeachInBeam(kEditedBeam);
    core.PostLinkLost();
    platform.RunFor(std::chrono::milliseconds(10));
    ASSERT_FALSE(window.connected);
    ASSERT_EQ(fake.Shown(), std::vector<int>{StringId::LinkLostPagesKept});
    ASSERT_TRUE(window.lostSessionKept) << "File > Save can write them off line";
    fake.log.clear();
  }
  static constexpr int kEditedBeam = 3;
  int curtainDelay = 0;
};

TEST_F(LinkLost, TheSameCurtainBackKeepsTheEditsForTheNextSessionsUpload) {
  LoseSessionWithEdits();
  fake.answers[StringId::KeepPageValues] = true;
  ASSERT_TRUE(seq.ConnectSequence());
  EXPECT_EQ(fake.Shown(), std::vector<int>{StringId::KeepPageValues});
  EXPECT_EQ(fake.remote.delay, 77);
  ASSERT_TRUE(seq.BeginConfigurationSession());
  EXPECT_EQ(fake.remote.delay, 77) << "the session starts from the kept page";
  EXPECT_TRUE(core.State().IsBeamSet(kEditedBeam, core.State().teachInMask));
  EXPECT_FALSE(core.State().IsBeamSet(kEditedBeam, seq.Saved().teachIn)) << "the curtain's";
  EXPECT_FALSE(window.lostSessionKept);

  // Ending the session offers both uploads.
  fake.log.clear();
  fake.answers[StringId::RemoteSettingsChanged] = true;
  fake.answers[StringId::TeachInChanged] = true;
  ASSERT_TRUE(seq.EndConfigurationSession());
  const std::vector<int> asked{StringId::CloseSession, StringId::RemoteSettingsChanged,
                               StringId::TeachInChanged};
  EXPECT_EQ(fake.Shown(), asked);
  EXPECT_EQ(seq.Saved().record, core.State().configRecord);
  EXPECT_TRUE(core.State().IsBeamSet(kEditedBeam, seq.Saved().teachIn)) << "uploaded";
}

TEST_F(LinkLost, TheSameCurtainBackCanTakeTheCurtainsValues) {
  LoseSessionWithEdits();
  ASSERT_TRUE(seq.ConnectSequence());  // No to keeping them
  EXPECT_EQ(fake.Shown(), std::vector<int>{StringId::KeepPageValues});
  EXPECT_EQ(fake.remote.delay, curtainDelay);
  EXPECT_FALSE(window.lostSessionKept);
  ASSERT_TRUE(seq.BeginConfigurationSession());
  EXPECT_FALSE(core.State().IsBeamSet(kEditedBeam, core.State().teachInMask));
}

TEST(LostSession, IsTheSameCurtainOnlyAtTheSameAddressPortAndModel) {
  DeviceState kept;
  kept.beamsPerSegment = 21;
  kept.beamCount = 231;
  LostSession lost;
  EXPECT_FALSE(lost.SameCurtain(kept, "10.0.0.5", 36910)) << "nothing kept";
  lost.Keep(kept, "10.0.0.5", 36910);
  const struct {
    const char* address;
    int port;
    int beamsPerSegment;
    int beamCount;
    bool same;
  } cases[] = {
      {"10.0.0.5", 36910, 21, 231, true},  {"10.0.0.6", 36910, 21, 231, false},
      {"10.0.0.5", 36911, 21, 231, false}, {"10.0.0.5", 36910, 6, 231, false},
      {"10.0.0.5", 36910, 21, 252, false},
  };
  for (const auto& c : cases) {
    DeviceState now;
    now.beamsPerSegment = c.beamsPerSegment;
    now.beamCount = c.beamCount;
    EXPECT_EQ(lost.SameCurtain(now, c.address, c.port), c.same)
        << c.address << ":" << c.port << " " << c.beamsPerSegment << "/" << c.beamCount;
  }
  lost.Forget();
  EXPECT_FALSE(lost.SameCurtain(kept, "10.0.0.5", 36910));
}

TEST_F(LinkLost, PendingCommandEndsAtOnceAndTheNextConnectWorks) {
  ConnectAndBegin();
  fake.remote.delay = 77;  // an edit on the page
  LoseLinkAt('G');
  const double start = platform.ElapsedMs();
  EXPECT_FALSE(seq.DownloadConfiguration());
  EXPECT_LT(platform.ElapsedMs() - start, 100.0) << "not after 12.5 s of retries";
  EXPECT_EQ(adapter.letters, "G");
  // The command's error, then the lost session's message.
  EXPECT_EQ(fake.Shown(),
            (std::vector<int>{StringId::CommunicationError, StringId::LinkLostPagesKept}));
  EXPECT_TRUE(core.State().linkLost);
  EXPECT_FALSE(window.connected);
  EXPECT_FALSE(window.configuring);
  EXPECT_TRUE(window.lostSessionKept);
  EXPECT_EQ(fake.connectCaption, StringId::Connect);
  EXPECT_EQ(fake.configureCaption, StringId::Configure);
  EXPECT_EQ(fake.remote.delay, 77) << "the values on the pages are kept";
  EXPECT_TRUE(fake.Logged("reset pages").empty());

  adapter.drop.clear();
  adapter.onFrame = nullptr;
  EXPECT_TRUE(seq.OnConnectButton());
  EXPECT_TRUE(window.connected);
  EXPECT_FALSE(core.State().linkLost);
}

// Here no command is pending when the link goes, so the loop has to run for the notice to be
// handled. Identify must then fail without waiting at all, which is why the two times are compared
// for equality.
TEST_F(LinkLost, WhileIdleTheWindowGoesOffLineAndLaterCommandsFailAtOnce) {
  ASSERT_TRUE(seq.ConnectSequence());
  core.PostLinkLost();
  platform.RunFor(std::chrono::milliseconds(10));
  EXPECT_FALSE(window.connected);
  EXPECT_EQ(core.State().sessionState, SessionState::OffLine);
  const double start = platform.ElapsedMs();
  EXPECT_FALSE(core.Identify());
  EXPECT_EQ(platform.ElapsedMs(), start);
}

}  // namespace
}  // namespace qx4
