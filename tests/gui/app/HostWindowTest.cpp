// The program's window against the simulated curtain on a loopback port.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "SimOnLoopback.h"
#include "SpinUntil.h"
#include "app/CHostDlg.h"
#include "sim/Simulator.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {
namespace {

// Runs the real window and the simulator in one process, joined by a TCP connection. The simulator
// starts first because the window needs the port it was given. Effects that arrive through the
// connection are awaited with SpinUntil, while the button's caption is checked as soon as click()
// returns.
qx4sim::Options SimOptions() {
  qx4sim::Options o = test::SimOnLoopback();
  o.rate = 50;
  return o;
}

TEST(HostWindow, ConnectsToTheCurtainShowsItLiveAndDisconnects) {
  qx4sim::Simulator sim(SimOptions());
  ASSERT_TRUE(sim.Start());
  CHostDlg window(QStringLiteral(QX4_PROGRAM_FOLDER));
  window.show();
  auto* address = qobject_cast<QComboBox*>(window.Control(HostDlgId::kAddress));
  auto* port = qobject_cast<QLineEdit*>(window.Control(HostDlgId::kPort));
  auto* button = qobject_cast<QPushButton*>(window.Control(HostDlgId::kConnect));
  auto* view = qobject_cast<VirtualQX4Ctrl*>(window.Control(HostDlgId::kDeviceView));
  ASSERT_TRUE(address && port && button && view);
  address->setEditText("127.0.0.1");
  port->setText(QString::number(sim.TcpPort()));
  // setText() does not emit textEdited, which Qt sends only for typing, so the signal is emitted
  // by hand.
  emit port->textEdited(port->text());

  button->click();  // identifies and reads the TEACH-IN mask behind the wait popup
  EXPECT_EQ(button->text(), "Disco&nnect");
  EXPECT_TRUE(SpinUntil([&] { return !port->isEnabled(); }));
  const QByteArray sent(reinterpret_cast<const char*>(sim.ReceivedBytes().data()),
                        static_cast<qsizetype>(sim.ReceivedBytes().size()));
  // The last byte is the complement of the sum of the second and third: 0x01 + 0x43 = 0x44 gives
  // 0xBB, and 0x01 + 0x49 = 0x4A gives 0xB5.
  EXPECT_TRUE(sent.contains(QByteArray("\x02\x01\x43\x03\xBB", 5)));  // 'C'
  EXPECT_TRUE(sent.contains(QByteArray("\x02\x01\x49\x03\xB5", 5)));  // 'I'
  // The moving object reaches the measure displays.
  EXPECT_TRUE(SpinUntil([&] { return view->MeasureText(0) != "000"; }));

  button->click();
  EXPECT_EQ(button->text(), "Co&nnect");
  EXPECT_TRUE(SpinUntil([&] { return port->isEnabled(); }));
  EXPECT_TRUE(SpinUntil([&] { return !sim.HostConnected(); }));
}

}  // namespace
}  // namespace qx4
