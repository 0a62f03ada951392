// The main window: the adapter's address and port, Connect / Disconnect, and
// the device view showing the connected curtain live. It runs the core's
// sequences and stands in for the ports that have no window yet.
#pragma once

#include <QWidget>

#include "device/CVirtualQX4.h"
#include "device/HostSequences.h"
#include "device/HostWindowState.h"
#include "platform/QtPlatform.h"
#include "view/VirtualQX4Ctrl.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qx4 {

class CHostDlg : public QWidget,
                 public MessagePort,
                 public PagesPort,
                 public AddressListPort,
                 public HostWindowPort {
  Q_OBJECT

 public:
  CHostDlg();
  ~CHostDlg() override;

  bool ShowMessage(int stringId, MessageKind kind) override;
  // No pages yet: the record stays as the curtain sent it.
  void RecordToPages(const ConfigRecord&) override {}
  bool PagesToRecord(ConfigRecord&) override { return true; }
  void RefreshTeachInPage() override {}
  void ResetPages() override {}
  ConfigPage ActivePage() const override { return ConfigPage::RemoteProg; }
  std::string EditText() const override;
  void SetEditText(const std::string& text) override;
  std::vector<std::string> Items() const override;
  void AppendItem(const std::string& text) override;
  void SetConnectCaption(int stringId) override;
  void SetConfigureCaption(int) override {}
  void EnableSectionEditing(bool) override {}
  void RepaintView() override;
  void ShowPage(const std::string&) override {}
  void ShowDefaultPage() override {}
  void SetBaudRate(int) override {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnConnectButton();
  void UpdateControls();

  QtPlatform platform;
  CVirtualQX4 device;
  HostWindowState state;
  VirtualQX4Ctrl* view;
  QComboBox* address;
  QLineEdit* port;
  QPushButton* connectButton;
  HostSequences sequences;
};

}  // namespace qx4
