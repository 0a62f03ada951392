#include "app/CHostDlg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "device/StringTable.h"
#include "link/SocketAddress.h"

namespace qx4 {

namespace {
QString Text(int id) {
  return QString::fromStdString(LoadText(id));
}
constexpr int kDefaultPort = 36910;
}  // namespace

CHostDlg::CHostDlg()
    : platform(this),
      device(platform),
      view(new VirtualQX4Ctrl(device.state, this)),
      address(new QComboBox(this)),
      port(new QLineEdit(QString::number(kDefaultPort), this)),
      connectButton(new QPushButton(Text(StringId::Connect), this)) {
  setWindowTitle(QStringLiteral("QX4LAN Host"));
  device.AttachView(view);

  port->setObjectName("port");
  connectButton->setObjectName("connect");
  address->setEditable(true);
  address->setMinimumWidth(180);
  address->setToolTip(tr("Adapter address; empty connects to this machine"));
  port->setValidator(new QIntValidator(0, 65535, port));
  port->setMaximumWidth(70);
  connect(connectButton, &QPushButton::clicked, this, &CHostDlg::OnConnectButton);

  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel(tr("Address:"), this));
  bar->addWidget(address, 1);
  bar->addWidget(new QLabel(tr("Port:"), this));
  bar->addWidget(port);
  bar->addWidget(connectButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(view, 1);
  resize(640, 720);
}

CHostDlg::~CHostDlg() {
  device.AttachView(nullptr);
}

void CHostDlg::OnConnectButton() {
  connectButton->setEnabled(false);
  if (connected) {
    DisconnectSequence();
  } else {
    ConnectSequence();
  }
  connectButton->setEnabled(true);
}

std::string CHostDlg::PrepareAddress() {
  const QString text = address->currentText().trimmed();
  if (!text.isEmpty() && address->findText(text, Qt::MatchFixedString) < 0) address->addItem(text);
  const std::string typed = text.toStdString();
  const std::uint32_t resolved = ResolveHost(typed.empty() ? nullptr : typed.c_str());
  // A failed lookup keeps the text as typed; the connect then fails.
  if (resolved == 0xFFFFFFFFu && typed != "255.255.255.255") return typed;
  return DottedText(resolved);
}

bool CHostDlg::ConnectSequence() {
  const std::string host = PrepareAddress();
  if (!device.Connect(host, port->text().toInt())) {
    ShowError(StringId::CommunicationError);
    return false;
  }
  if (!device.ReadTeachIn(true)) {
    device.Disconnect();
    ShowError(StringId::CommunicationError);
    return false;
  }
  device.StartShortProtocol();
  connectButton->setText(Text(StringId::Disconnect));
  address->setEnabled(false);
  port->setEnabled(false);
  connected = true;
  return true;
}

void CHostDlg::DisconnectSequence() {
  device.Disconnect();
  connectButton->setText(Text(StringId::Connect));
  address->setEnabled(true);
  port->setEnabled(true);
  connected = false;
}

void CHostDlg::ShowError(int stringId) {
  QMessageBox::critical(this, windowTitle(), Text(stringId));
}

void CHostDlg::closeEvent(QCloseEvent* event) {
  if (connected) {
    const auto answer =
        QMessageBox::question(this, windowTitle(), Text(StringId::CloseConnectionAndExit),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
      event->ignore();
      return;
    }
    DisconnectSequence();
  }
  event->accept();
}

}  // namespace qx4
