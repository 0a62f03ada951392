#include "host/HostSequences.h"

#include "device/StringTable.h"
#include "host/AddressRules.h"
#include "record/ConfigRecordRules.h"

namespace qx4 {

HostSequences::HostSequences(CVirtualQX4& d, HostWindowState& w, HostWindow& ports)
    : device(d),
      window(w),
      messages(ports),
      pages(ports),
      addresses(ports),
      controls(ports),
      browser(ports),
      settings(ports) {
  device.AttachLinkLossListener(this);
  TakeSnapshot();
}

HostSequences::~HostSequences() {
  device.AttachLinkLossListener(nullptr);
}

template <class Result, class Body>
Result HostSequences::Exclusive(Result refused, Body body) {
  // The supervision's own identification waits like a sequence's command.
  if (running || device.CommandPending()) return refused;
  running = true;
  const Result result = body();
  running = false;
  if (linkLostWhileRunning) {
    linkLostWhileRunning = false;
    if (device.State().linkLost) GoOffLine();
  }
  return result;
}

bool HostSequences::OnConnectButton() {
  return window.connected ? DisconnectSequence() : ConnectSequence();
}

bool HostSequences::OnConfigureButton() {
  return window.configuring ? EndConfigurationSession() : BeginConfigurationSession();
}

bool HostSequences::OnDownloadButton() {
  return pages.ActivePage() == ConfigPage::RemoteProg ? DownloadConfiguration() : DownloadTeachIn();
}

int HostSequences::OnUploadButton() {
  return pages.ActivePage() == ConfigPage::RemoteProg ? UploadConfiguration(false)
                                                      : UploadTeachIn(false);
}

bool HostSequences::ConnectSequence() {
  return Exclusive(false, [this] { return Connect(); });
}
bool HostSequences::DisconnectSequence() {
  return Exclusive(false, [this] { return Disconnect(); });
}
bool HostSequences::BeginConfigurationSession() {
  return Exclusive(false, [this] { return Begin(); });
}
bool HostSequences::EndConfigurationSession() {
  return Exclusive(false, [this] { return End(); });
}
bool HostSequences::DownloadConfiguration() {
  return Exclusive(false, [this] { return ReadRecord(); });
}
bool HostSequences::DownloadTeachIn() {
  return Exclusive(false, [this] { return ReadTeachIn(); });
}
int HostSequences::UploadConfiguration(bool ask) {
  return Exclusive(0, [this, ask] { return WriteRecord(ask); });
}
int HostSequences::UploadTeachIn(bool ask) {
  return Exclusive(0, [this, ask] { return WriteTeachIn(ask); });
}

void HostSequences::TakeSnapshot() {
  saved.record = device.State().configRecord;
  saved.dipSwitches = device.State().dipSwitches;
  saved.teachIn = device.State().teachInMask;
}

void HostSequences::OnLinkLost() {
  if (running) {
    linkLostWhileRunning = true;
  } else {
    GoOffLine();
  }
}

bool HostSequences::Connect() {
  const std::string typed = addresses.EditText();
  AddToList(addresses, typed);
  // The device looks the name up behind its wait popup, and keeps the address it gave.
  window.currentAddress = typed;
  const bool connected = device.Connect(typed, window.tcpPort);
  if (device.Link().IsOpen()) window.currentAddress = device.State().hostAddress;
  if (!connected) {
    // An adapter serves one host at a time: a link whose identification
    // failed must not stay open behind a window that says off line.
    device.Disconnect();
    // A wait that the user ended is no failure to report.
    if (!device.ConnectCancelled()) ShowError();
    return false;
  }
  if (!device.ReadTeachIn(true)) {
    device.Disconnect();
    ShowError();
    return false;
  }
  // The same curtain as a lost session's: its edits or the curtain's values.
  pagesAhead = lost.SameCurtain(device.State(), window.currentAddress, window.tcpPort) &&
               messages.Ask(SequenceQuestion::KeepPageValues);
  if (!pagesAhead) {
    lost.Forget();
    window.lostSessionKept = false;
    pages.RecordToPages(device.State().configRecord);
  }
  TakeSnapshot();
  device.StartShortProtocol();
  controls.SetConnectCaption(StringId::Disconnect);
  window.connected = true;
  window.firstReplyPending = false;
  browser.ShowPage(window.currentAddress);
  return true;
}

bool HostSequences::Disconnect() {
  if (window.configuring && !End()) return false;
  settings.SetBaudRate(device.State().CurrentBaudRate());
  device.Disconnect();
  TakeSnapshot();
  lost.Forget();
  window.lostSessionKept = pagesAhead = false;
  pages.ResetPages();
  controls.SetConnectCaption(StringId::Connect);
  window.connected = false;
  window.firstReplyPending = false;
  browser.ShowDefaultPage();
  return true;
}

bool HostSequences::Begin() {
  device.StopShortProtocol();
  if (!device.EnterConfiguration()) {
    device.StartShortProtocol();
    ShowError();
    return false;
  }
  if (!pagesAhead) pages.RecordToPages(device.State().configRecord);
  // The snapshot is the curtain's: kept edits differ from it, so ending the
  // session offers to upload them.
  TakeSnapshot();
  if (pagesAhead) {
    device.SetTeachInMask(lost.TeachIn());
    pages.RefreshTeachInPage();
    lost.Forget();
    window.lostSessionKept = pagesAhead = false;
  }
  controls.SetConfigureCaption(StringId::End);
  controls.EnableSectionEditing(true);
  window.configuring = true;
  return true;
}

bool HostSequences::End() {
  if (!messages.Ask(SequenceQuestion::CloseSession)) return false;
  const int record = WriteRecord(true);
  if (record == -1) return false;
  const int teachIn = WriteTeachIn(true);
  // What did not reach the curtain must not stay in the device: the short
  // protocol would be switched on it, and the next snapshot would hide it.
  const DeviceState& s = device.State();
  bool putBack = false;
  if (record == 0 && s.configRecord != saved.record) {
    device.SetConfigRecord(saved.record);
    putBack = true;
  }
  if (teachIn == 0 && s.teachInMask != saved.teachIn) {
    device.SetTeachInMask(saved.teachIn);
    putBack = true;
  }
  if (putBack) pages.RecordToPages(s.configRecord);
  // 'E' unanswered leaves the curtain configuring: say so. A failed reopen
  // after the 'e' reply stays silent.
  if (!device.EndConfiguration() && s.sessionState != SessionState::OnLine) ShowError();
  controls.RepaintView();
  device.StartShortProtocol();
  controls.SetConfigureCaption(StringId::Configure);
  controls.EnableSectionEditing(false);
  window.configuring = false;
  return true;
}

bool HostSequences::ReadRecord() {
  if (!device.ReadConfiguration(false)) {
    ShowError();
    return false;
  }
  pages.RecordToPages(device.State().configRecord);
  saved.record = device.State().configRecord;
  return true;
}

bool HostSequences::ReadTeachIn() {
  if (!device.ReadTeachIn(false)) {
    ShowError();
    return false;
  }
  // Only the mask came: unsent edits of the other page stay.
  pages.RefreshTeachInPage();
  saved.teachIn = device.State().teachInMask;
  return true;
}

int HostSequences::WriteRecord(bool ask) {
  const DeviceState& s = device.State();
  // The record is rebuilt from the pages even when a field is invalid.
  ConfigRecord edited = s.configRecord;
  const bool valid = pages.PagesToRecord(edited);
  device.SetConfigRecord(edited);
  if (!valid) return -1;
  if (ask) {
    if (s.configRecord == saved.record) return 1;
    if (!messages.Ask(SequenceQuestion::UploadRecord)) {
      device.SetConfigRecord(saved.record);
      controls.RepaintView();
      pages.RecordToPages(s.configRecord);
      return 0;
    }
  }
  // A byte that no field gives (one the curtain sent, or a file held) is kept for the
  // comparison above, but never sent.
  if (const int byte = FirstInvalidRecordByte(s.configRecord);
      byte >= 0 && !messages.Ask(InvalidRecordQuestion(byte))) {
    return -1;
  }
  if (ScanCycleTime(s) > kScanCycleLimitMs && !messages.Ask(SequenceQuestion::ScanCycleExceeded)) {
    return 0;
  }
  if (!device.WriteConfiguration(false)) {
    ShowError();
    return 0;
  }
  saved.record = s.configRecord;
  return 1;
}

int HostSequences::WriteTeachIn(bool ask) {
  const DeviceState& s = device.State();
  if (ask) {
    if (s.teachInMask == saved.teachIn) return 1;
    if (!messages.Ask(SequenceQuestion::UploadTeachIn)) {
      device.SetTeachInMask(saved.teachIn);
      controls.RepaintView();
      pages.RecordToPages(s.configRecord);
      return 0;
    }
  }
  if (!device.WriteTeachIn(false)) {
    ShowError();
    return 0;
  }
  saved.teachIn = s.teachInMask;
  return 1;
}

void HostSequences::ShowError() {
  messages.ShowMessage(StringId::CommunicationError, MessageKind::Error);
}

void HostSequences::GoOffLine() {
  // The values stay on the pages; the next Connect closes the dead link.
  if (!window.connected) return;
  const bool session = window.configuring;
  if (session) {
    lost.Keep(device.State(), window.currentAddress, window.tcpPort);
    window.lostSessionKept = true;
  }
  pagesAhead = false;
  controls.SetConnectCaption(StringId::Connect);
  controls.SetConfigureCaption(StringId::Configure);
  controls.EnableSectionEditing(false);
  window.configuring = false;
  window.connected = false;
  messages.ShowMessage(session ? StringId::LinkLostPagesKept : StringId::ConnectionLost,
                       MessageKind::Error);
}

}  // namespace qx4
