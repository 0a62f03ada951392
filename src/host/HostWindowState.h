// The main window's state that its sequences and its discovery rules share;
// the window reads it for its enabling rules.
#pragma once

#include <string>

#include "link/LinkProtocol.h"

namespace qx4 {

struct HostWindowState {
  static constexpr int kDefaultPort = link::kDefaultAdapterPort;

  bool connected = false;          // set and cleared by the connect and disconnect sequences
  bool configuring = false;        // only ever set while connected
  bool firstReplyPending = false;  // the next discovery reply fills the address box
  bool lostSessionKept = false;    // a session lost with its link left its edits on the pages
  int tcpPort = kDefaultPort;      // the Port field
  std::string currentAddress;      // last used by Connect or ">": dotted when the name resolved
};

}  // namespace qx4
