// The main window: the adapter's address and port, Connect / Disconnect, and
// the device view showing the connected curtain live.
#pragma once

#include <QWidget>

#include "device/CVirtualQX4.h"
#include "platform/QtPlatform.h"
#include "view/VirtualQX4Ctrl.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qx4 {

class CHostDlg : public QWidget {
  Q_OBJECT

 public:
  CHostDlg();
  ~CHostDlg() override;

  // For observers of the link, such as the performance suite.
  CVirtualQX4& Device() { return device; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnConnectButton();
  bool ConnectSequence();
  void DisconnectSequence();
  // The address text as a dotted address when it resolves; as typed otherwise.
  std::string PrepareAddress();
  void ShowError(int stringId);

  QtPlatform platform;
  CVirtualQX4 device;
  VirtualQX4Ctrl* view;
  QComboBox* address;
  QLineEdit* port;
  QPushButton* connectButton;
  bool connected = false;
};

}  // namespace qx4
