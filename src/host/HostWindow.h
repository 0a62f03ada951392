// The main window as the sequences see it: every port, implemented by the one
// object that is the window (the program's, qx4ctl's, the gateway's, a test's).
#pragma once

#include "host/AddressListPort.h"
#include "host/BrowserPort.h"
#include "host/HostWindowPort.h"
#include "host/MessagePort.h"
#include "host/PagesPort.h"
#include "host/SettingsPort.h"

namespace qx4 {

class HostWindow : public MessagePort,
                   public PagesPort,
                   public AddressListPort,
                   public HostWindowPort,
                   public BrowserPort,
                   public SettingsPort {};

}  // namespace qx4
