// The main window as a program without one plays it (qx4ctl, the gateway): the
// remote page is the one shown, and there are no captions, view, browser or
// settings to change.
#pragma once

#include <string>

#include "host/HostWindow.h"

namespace qx4 {

class WindowlessHost : public HostWindow {
 public:
  void RefreshTeachInPage() override {}
  void ResetPages() override {}
  ConfigPage ActivePage() const override { return ConfigPage::RemoteProg; }
  void SetConnectCaption(int) override {}
  void SetConfigureCaption(int) override {}
  void EnableSectionEditing(bool) override {}
  void RepaintView() override {}
  void ShowPage(const std::string&) override {}
  void ShowDefaultPage() override {}
  void SetBaudRate(int) override {}
};

}  // namespace qx4
