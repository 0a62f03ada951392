// The rest of the main window that the sequences and discovery drive: button
// captions, the device view, the browser and the baud-rate setting.
#pragma once

#include <string>

namespace qx4 {

class HostWindowPort {
 public:
  virtual ~HostWindowPort() = default;
  // Caption of the Connect button (1006), by string id.
  virtual void SetConnectCaption(int stringId) = 0;
  // Caption of the Configure button (1002), by string id.
  virtual void SetConfigureCaption(int stringId) = 0;
  // Lets the user drag TEACH-IN sections in the device view, or stops it.
  virtual void EnableSectionEditing(bool enabled) = 0;
  // Repaints the whole device view, erasing it first.
  virtual void RepaintView() = 0;
  // Shows the web page at `address` in the browser.
  virtual void ShowPage(const std::string& address) = 0;
  // Shows the program's local start page in the browser.
  virtual void ShowDefaultPage() = 0;
  // Stores `baudRate` as the "Baud Rate" setting.
  virtual void SetBaudRate(int baudRate) = 0;
};

}  // namespace qx4
