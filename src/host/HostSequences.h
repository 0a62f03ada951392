// The sequences run by the main window's buttons: connect, disconnect, begin and
// end a configuration session, download and upload. Each is a fixed order of
// commands and record operations against the window's ports, with the snapshot
// of what the curtain is known to hold. User-interface thread only.
#pragma once

#include <cstdint>

#include "device/CVirtualQX4.h"
#include "device/LinkLossListener.h"
#include "host/HostWindow.h"
#include "host/HostWindowState.h"
#include "host/LostSession.h"

namespace qx4 {

class HostSequences : public LinkLossListener {
 public:
  // What the curtain last sent or took: record, dip switches and TEACH-IN mask.
  struct Snapshot {
    ConfigRecord record{};
    std::uint8_t dipSwitches = 0;
    BeamArray teachIn{};
  };

  // An upload whose scan-cycle estimate is above this asks first.
  static constexpr int kScanCycleLimitMs = 20;

  HostSequences(CVirtualQX4& device, HostWindowState& window, HostWindow& ports);
  ~HostSequences() override;
  HostSequences(const HostSequences&) = delete;
  HostSequences& operator=(const HostSequences&) = delete;

  // The buttons, each choosing its sequence by the state or the active page.
  bool OnConnectButton();
  bool OnConfigureButton();
  bool OnDownloadButton();
  int OnUploadButton();

  // No sequence starts while another runs or a command waits for its reply (a
  // posted call runs inside every nested wait): these then return false, or 0
  // for the uploads.
  bool ConnectSequence();
  bool DisconnectSequence();
  bool BeginConfigurationSession();
  bool EndConfigurationSession();
  bool DownloadConfiguration();
  bool DownloadTeachIn();
  // 1 sent or nothing to send, 0 not sent, -1 the page's fields are invalid.
  int UploadConfiguration(bool ask);
  // 1 sent or nothing to send, 0 not sent.
  int UploadTeachIn(bool ask);

  void TakeSnapshot();
  const Snapshot& Saved() const { return saved; }
  bool Running() const { return running; }

  void OnLinkLost() override;

 private:
  template <class Result, class Body>
  Result Exclusive(Result refused, Body body);

  bool Connect();
  bool Disconnect();
  bool Begin();
  bool End();
  bool ReadRecord();
  bool ReadTeachIn();
  int WriteRecord(bool ask);
  int WriteTeachIn(bool ask);
  void ShowError();
  void GoOffLine();

  CVirtualQX4& device;
  HostWindowState& window;
  MessagePort& messages;
  PagesPort& pages;
  AddressListPort& addresses;
  HostWindowPort& controls;
  BrowserPort& browser;
  SettingsPort& settings;
  Snapshot saved;
  LostSession lost;
  // Connected to the curtain of a lost session, whose edits the user kept: the
  // next session starts from them instead of the curtain's values.
  bool pagesAhead = false;
  bool running = false;
  bool linkLostWhileRunning = false;
};

}  // namespace qx4
