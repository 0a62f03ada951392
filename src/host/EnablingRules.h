// Which of the main window's controls and commands are enabled, and which of
// the active configuration page's: one rule for the program's window and for
// qx4ctl, which asks it about "&Request".
#pragma once

#include <vector>

#include "device/DeviceState.h"
#include "host/HostWindowState.h"
#include "host/PagesPort.h"

namespace qx4 {

// What the remote page's own choices allow of its dependent controls.
struct FieldAllowances {
  bool hardware = false;
  bool shortProtocol = false;
  bool outputHold = false;
  bool stopToggle = false;
};

struct ControlEnabling {
  int id;  // HostDlgId or PageId
  bool enabled;
};

// Every window control and command, then every control of the active page
// (those of the other page are left as they are).
std::vector<ControlEnabling> EnabledControls(const HostWindowState& window,
                                             const DeviceState& device, ConfigPage activePage,
                                             const FieldAllowances& fields);

// "&Request": on line outside a session, with the curtain in remote
// programming mode and sending on request. Data messages change it.
bool RequestAllowed(const HostWindowState& window, const DeviceState& device);

// Whether `id` is enabled in `rules`; false for an id the rules do not name.
bool IsEnabled(const std::vector<ControlEnabling>& rules, int id);

}  // namespace qx4
