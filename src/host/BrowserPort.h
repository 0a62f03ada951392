// The main window's browser pane, as the sequences and the discovery rules show
// pages in it.
#pragma once

#include <string>

namespace qx4 {

class BrowserPort {
 public:
  virtual ~BrowserPort() = default;
  // Shows the web page at `address` in the browser.
  virtual void ShowPage(const std::string& address) = 0;
  // Shows the program's local start page in the browser.
  virtual void ShowDefaultPage() = 0;
};

}  // namespace qx4
