/*
 * Checks which dialog controls are enabled for each combination of connection, configuring
 * session, curtain settings, visible page and allowed fields. Small builders make the inputs, and
 * a table states for each row the complete set of ids that must be on. Each row's rules are sorted
 * into two sets, the ids named and the ids enabled, so that a missing, surplus or repeated rule
 * fails as well as a wrong one. A second test asks the request rule directly, without going
 * through a page.
 */
#include <gtest/gtest.h>

#include <set>

#include "device/DeviceConstants.h"
#include "host/EnablingRules.h"
#include "host/HostDlgIds.h"
#include "record/PageIds.h"

namespace qx4 {
namespace {

using namespace HostDlgId;
using namespace PageId;

// Configuring includes being connected: it is a session on top of the connection, not an
// alternative to it.
enum class Window { OffLine, OnLine, Configuring };

// Both flags come from one value, so a session without a connection cannot be made here;
// ConfiguringOffLine builds that one by hand.
HostWindowState WindowIn(Window w) {
  HostWindowState s;
  s.connected = w != Window::OffLine;
  s.configuring = w == Window::Configuring;
  return s;
}

// Not a state the sequences leave: the session counts only while connected.
HostWindowState ConfiguringOffLine() {
  // connected keeps its default, which has to be false for this to be the combination WindowIn
  // leaves out. The table expects the same controls for it as for plain off line.
  HostWindowState s;
  s.configuring = true;
  return s;
}

// Sets the two things the request rule depends on, the programming mode switch and the sending
// mode byte of the record, so that a test can vary one while the other stays put.
DeviceState Curtain(bool remoteProgramming, SendingMode mode) {
  DeviceState s;
  s.dipSwitches = remoteProgramming ? device::ProgrammingModeBit : 0;
  s.configRecord[RecordByte::kSendingMode] = mode;
  return s;
}

// Merges the groups into one set, so neither the order of the lists nor that of the rules matters
// in a comparison. An id given in two groups counts once.
std::set<int> Ids(std::initializer_list<std::initializer_list<int>> groups) {
  std::set<int> ids;
  for (auto group : groups) ids.insert(group.begin(), group.end());
  return ids;
}

// Every id the rules must name whichever page is showing. It is made up of kAddressEntry, kSession
// and the trio kConfigure, kConnect and kExit, so a new window control belongs here and in the
// list or row that enables it. The array behind a namespace-scope initializer_list lives as long
// as the list, so the tests may read these at any time.
const std::initializer_list<int> kWindowControls{kConfigure, kDownload, kUpload,   kAddress,
                                                 kPort,      kDiscover, kResolve,  kSerialPort,
                                                 kConnect,   kExit,     kFileOpen, kFileSave};
// On while there is no connection, and off as soon as there is one.
const std::initializer_list<int> kAddressEntry{kAddress, kPort, kDiscover, kResolve, kSerialPort};
// These need a session and a connection together; being on line is not enough.
const std::initializer_list<int> kSession{kDownload, kUpload, kFileOpen, kFileSave};
const std::initializer_list<int> kTeachInPage{kFromBeam, kToBeam, kAdd, kClear, kInvert};
// The remote page's controls that only a session enables, whatever the fields say.
const std::initializer_list<int> kRemoteAlways{
    kRestore,          kSoftware,      kBaud,      kBinary,         kAscii,
    kCyclical,         kDigitalChange, kOnRequest, kAnalogueChange, kNormal,
    kTeachInDetection, kAbsolute,      kRelative,  kNormallyOpen,   kNormallyClosed,
    kOutputDelayed,    kDelay,         kMeasure1,  kMeasure2};
// Each of these needs the session and its own flag in FieldAllowances. The flags stand in the same
// order as the ids: {false, true, false, false} enables kShortProtocol alone.
const std::initializer_list<int> kRemoteDependent{kHardware, kShortProtocol, kOutputHold,
                                                  kStopToggle};

constexpr FieldAllowances kNone{};
constexpr FieldAllowances kAll{true, true, true, true};

TEST(EnablingRules, EachStateEnablesWhatItShould) {
  struct Case {
    const char* what;
    HostWindowState window;
    DeviceState device;
    ConfigPage page;
    FieldAllowances fields;
    // The complete set: an id that the rules name but this leaves out must be disabled.
    std::set<int> enabled;
  };
  // The two curtains differ in both request conditions. The off line row takes onRequest, to show
  // that a willing curtain does not enable kRequest without a connection, and a configuring row
  // takes it to show that a session turns kRequest off again.
  const DeviceState plain = Curtain(false, kSendCyclical);
  const DeviceState onRequest = Curtain(true, kSendOnRequest);
  // The first rows allow every field, so a field control that stays off there is off for want of a
  // session and not for want of its flag.
  const Case cases[] = {
      {"off line", WindowIn(Window::OffLine), onRequest, ConfigPage::RemoteProg, kAll,
       Ids({kAddressEntry, {kConnect, kExit}})},
      {"on line", WindowIn(Window::OnLine), plain, ConfigPage::RemoteProg, kAll,
       Ids({{kConfigure, kConnect, kExit}})},
      {"on line, on the TEACH-IN page", WindowIn(Window::OnLine), plain, ConfigPage::TeachIn, kAll,
       Ids({{kConfigure, kConnect, kExit}})},
      {"on line, the curtain sending on request", WindowIn(Window::OnLine), onRequest,
       ConfigPage::RemoteProg, kNone, Ids({{kConfigure, kConnect, kExit, kRequest}})},
      {"on line, on request but not in remote programming mode", WindowIn(Window::OnLine),
       Curtain(false, kSendOnRequest), ConfigPage::RemoteProg, kNone,
       Ids({{kConfigure, kConnect, kExit}})},
      {"on line, remote programming mode but sending cyclically", WindowIn(Window::OnLine),
       Curtain(true, kSendCyclical), ConfigPage::RemoteProg, kNone,
       Ids({{kConfigure, kConnect, kExit}})},
      {"configuring, no field allowed", WindowIn(Window::Configuring), onRequest,
       ConfigPage::RemoteProg, kNone,
       Ids({{kConfigure, kConnect, kExit}, kSession, kRemoteAlways})},
      {"configuring, every field allowed", WindowIn(Window::Configuring), plain,
       ConfigPage::RemoteProg, kAll,
       Ids({{kConfigure, kConnect, kExit}, kSession, kRemoteAlways, kRemoteDependent})},
      {"configuring, hardware alone",
       WindowIn(Window::Configuring),
       plain,
       ConfigPage::RemoteProg,
       {true, false, false, false},
       Ids({{kConfigure, kConnect, kExit, kHardware}, kSession, kRemoteAlways})},
      {"configuring, short protocol alone",
       WindowIn(Window::Configuring),
       plain,
       ConfigPage::RemoteProg,
       {false, true, false, false},
       Ids({{kConfigure, kConnect, kExit, kShortProtocol}, kSession, kRemoteAlways})},
      {"configuring, output hold alone",
       WindowIn(Window::Configuring),
       plain,
       ConfigPage::RemoteProg,
       {false, false, true, false},
       Ids({{kConfigure, kConnect, kExit, kOutputHold}, kSession, kRemoteAlways})},
      {"configuring, stop toggle alone",
       WindowIn(Window::Configuring),
       plain,
       ConfigPage::RemoteProg,
       {false, false, false, true},
       Ids({{kConfigure, kConnect, kExit, kStopToggle}, kSession, kRemoteAlways})},
      {"configuring on the TEACH-IN page", WindowIn(Window::Configuring), plain,
       ConfigPage::TeachIn, kAll, Ids({{kConfigure, kConnect, kExit}, kSession, kTeachInPage})},
      {"a session flag without a connection", ConfiguringOffLine(), plain, ConfigPage::TeachIn,
       kAll, Ids({kAddressEntry, {kConnect, kExit}})},
  };
  for (const Case& c : cases) {
    const auto rules = EnabledControls(c.window, c.device, c.page, c.fields);
    // Every rule names the window's controls and all of the active page's.
    std::set<int> named;
    std::set<int> enabled;
    for (const ControlEnabling& r : rules) {
      named.insert(r.id);
      if (r.enabled) enabled.insert(r.id);
    }
    // kRequest belongs to the remote page but to neither of its lists, because it is on outside a
    // session and follows the curtain. It must be named even in the rows where it is disabled.
    const std::set<int> page = c.page == ConfigPage::TeachIn
                                   ? Ids({kTeachInPage})
                                   : Ids({kRemoteAlways, kRemoteDependent, {kRequest}});
    std::set<int> expectedNamed = Ids({kWindowControls});
    expectedNamed.insert(page.begin(), page.end());
    EXPECT_EQ(named, expectedNamed) << c.what;
    // The set drops repeats, so an id with two rules makes the rule list longer than the set.
    EXPECT_EQ(rules.size(), named.size()) << c.what << ": an id named twice";
    EXPECT_EQ(enabled, c.enabled) << c.what;
    // The lookup by id has to agree with the flags read straight from the rules.
    for (int id : c.enabled) EXPECT_TRUE(IsEnabled(rules, id)) << c.what << ' ' << id;
  }
}

// A request needs a connection, no session, the programming mode switch and the on-request sending
// mode. The loop keeps the first three fulfilled, so the sending mode alone decides there.
TEST(EnablingRules, RequestFollowsTheCurtainAndTheSession) {
  EXPECT_TRUE(RequestAllowed(WindowIn(Window::OnLine), Curtain(true, kSendOnRequest)));
  EXPECT_FALSE(RequestAllowed(WindowIn(Window::Configuring), Curtain(true, kSendOnRequest)));
  EXPECT_FALSE(RequestAllowed(WindowIn(Window::OffLine), Curtain(true, kSendOnRequest)));
  for (SendingMode other : {kSendCyclical, kSendOnDigitalChange, kSendOnAnalogueChange})
    EXPECT_FALSE(RequestAllowed(WindowIn(Window::OnLine), Curtain(true, other))) << int{other};
  // An id that no rule names counts as disabled.
  EXPECT_FALSE(IsEnabled({}, kRequest));
}

}  // namespace
}  // namespace qx4
