#include "app/CHostDlg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "device/StringTable.h"

namespace qx4 {

namespace {
QString Text(int id) {
  return QString::fromStdString(LoadText(id));
}
}  // namespace

CHostDlg::CHostDlg()
    : platform(this),
      device(platform),
      view(new VirtualQX4Ctrl(device.state, this)),
      address(new QComboBox(this)),
      port(new QLineEdit(QString::number(HostWindowState::kDefaultPort), this)),
      connectButton(new QPushButton(Text(StringId::Connect), this)),
      sequences(device, state, *this, *this, *this, *this) {
  setWindowTitle(QStringLiteral("QX4LAN Host"));
  device.AttachView(view);

  port->setObjectName("port");
  connectButton->setObjectName("connect");
  address->setEditable(true);
  address->setInsertPolicy(QComboBox::NoInsert);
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
  state.tcpPort = port->text().toInt();
  sequences.OnConnectButton();
  connectButton->setEnabled(true);
  UpdateControls();
}

void CHostDlg::UpdateControls() {
  address->setEnabled(!state.connected);
  port->setEnabled(!state.connected);
}

bool CHostDlg::ShowMessage(int stringId, MessageKind kind) {
  switch (kind) {
    case MessageKind::Error:
      QMessageBox::critical(this, windowTitle(), Text(stringId));
      return false;
    case MessageKind::Question:
      return QMessageBox::question(this, windowTitle(), Text(stringId),
                                   QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::No) == QMessageBox::Yes;
    case MessageKind::Warning:
      return QMessageBox::warning(this, windowTitle(), Text(stringId),
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) == QMessageBox::Yes;
  }
  return false;
}

std::string CHostDlg::EditText() const {
  return address->currentText().trimmed().toStdString();
}

void CHostDlg::SetEditText(const std::string& text) {
  address->setEditText(QString::fromStdString(text));
}

std::vector<std::string> CHostDlg::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < address->count(); ++i) items.push_back(address->itemText(i).toStdString());
  return items;
}

void CHostDlg::AppendItem(const std::string& text) {
  address->addItem(QString::fromStdString(text));
}

void CHostDlg::SetConnectCaption(int stringId) {
  connectButton->setText(Text(stringId));
  // A lost link changes the state outside the button's handler.
  QTimer::singleShot(0, this, &CHostDlg::UpdateControls);
}

void CHostDlg::RepaintView() {
  view->RepaintAll();
}

void CHostDlg::closeEvent(QCloseEvent* event) {
  if (state.connected) {
    const auto answer =
        QMessageBox::question(this, windowTitle(), Text(StringId::CloseConnectionAndExit),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes || !sequences.DisconnectSequence()) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

}  // namespace qx4
