/*
 * Derives which controls can be used from the session state, the device's settings and the page
 * shown. EnabledControls lists a rule for each control of the window and of the active page, and
 * IsEnabled looks a control up in that list. Nothing is kept between calls, so the list has to be
 * built again after a change of state.
 */
#include "host/EnablingRules.h"

#include <algorithm>

#include "device/DeviceConstants.h"
#include "host/HostDlgIds.h"
#include "record/PageIds.h"

namespace qx4 {

bool RequestAllowed(const HostWindowState& window, const DeviceState& device) {
  return window.connected && !window.configuring &&
         (device.dipSwitches & device::ProgrammingModeBit) != 0 &&
         device.configRecord[RecordByte::kSendingMode] == kSendOnRequest;
}

std::vector<ControlEnabling> EnabledControls(const HostWindowState& window,
                                             const DeviceState& device, ConfigPage activePage,
                                             const FieldAllowances& fields) {
  using namespace HostDlgId;
  const bool connected = window.connected;
  // Configuring counts only within a connection, so a flag left set after a disconnect enables
  // nothing.
  const bool configuring = connected && window.configuring;
  // Off line after a lost session the pages' edits can still go to a file.
  const bool saving = configuring || (!connected && window.lostSessionKept);
  std::vector<ControlEnabling> rules{
      {kConfigure, connected}, {kDownload, configuring},  {kUpload, configuring},
      {kAddress, !connected},  {kPort, !connected},       {kDiscover, !connected},
      {kResolve, !connected},  {kSerialPort, !connected}, {kConnect, true},
      {kExit, true},           {kFileOpen, configuring},  {kFileSave, saving},
  };
  if (activePage == ConfigPage::TeachIn) {
    // Relies on the page's control ids being consecutive; an id inserted in this range gets a rule
    // too.
    for (int id = PageId::kFromBeam; id <= PageId::kInvert; ++id)
      rules.push_back({id, configuring});
    return rules;
  }
  rules.push_back({PageId::kRestore, configuring});
  for (int id = PageId::kFirstRemoteProg; id <= PageId::kMeasure2; ++id) {
    // Skipped because it gets a stricter rule below, and IsEnabled stops at the first match.
    if (id != PageId::kHardware) rules.push_back({id, configuring});
  }
  rules.push_back({PageId::kHardware, configuring && fields.hardware});
  rules.push_back({PageId::kShortProtocol, configuring && fields.shortProtocol});
  rules.push_back({PageId::kOutputHold, configuring && fields.outputHold});
  rules.push_back({PageId::kStopToggle, configuring && fields.stopToggle});
  // Needs a connection that is not configuring, so it is never enabled together with the page's
  // other controls.
  rules.push_back({PageId::kRequest, RequestAllowed(window, device)});
  return rules;
}

bool IsEnabled(const std::vector<ControlEnabling>& rules, int id) {
  const auto it = std::find_if(rules.begin(), rules.end(),
                               [id](const ControlEnabling& r) { return r.id == id; });
  // A control without a rule, such as one on the page not shown, counts as disabled.
  return it != rules.end() && it->enabled;
}

}  // namespace qx4
