// The modal popup shown while a command is outstanding: one text, no buttons,
// ended by a close request. Timers and link notifications keep running in it.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace qx4 {

class WaitPopup {
 public:
  explicit WaitPopup(Platform& ui) : platform(ui) {}
  WaitPopup(const WaitPopup&) = delete;
  WaitPopup& operator=(const WaitPopup&) = delete;

  // Shows `text` and returns once Close has been called.
  void Show(const std::string& text) { platform.RunModal(wait, text); }
  // May be called from the wait's own handlers.
  void Close() { platform.CloseModal(wait); }

 private:
  Platform& platform;
  ModalWait wait;
};

}  // namespace qx4
