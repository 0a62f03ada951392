// The main window offscreen against the simulated curtain on a loopback port,
// for tests of one feature each: open, type, click, connect, configure, with
// every box answered as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>

#include "DialogAnswers.h"
#include "SimOnLoopback.h"
#include "app/CHostDlg.h"
#include "sim/Simulator.h"

namespace qx4::test {

class WindowUnderTest : public ::testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }

  void StartSim(qx4sim::Options o = {}) {
    o.rate = 50;
    sim = std::make_unique<qx4sim::Simulator>(SimOnLoopback(o));
    ASSERT_TRUE(sim->Start()) << sim->Error();
  }
  void Open(const QString& folder = QStringLiteral(QX4_PROGRAM_FOLDER)) {
    window = std::make_unique<CHostDlg>(folder);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Idle();
  }
  void StartAndOpen(qx4sim::Options o = {}) {
    StartSim(o);
    Open();
    Address()->setEditText(QStringLiteral("127.0.0.1"));
    Port()->selectAll();
    QTest::keyClicks(Port(), QString::number(sim->TcpPort()));
  }
  // Handles every pending event, and what those post in turn, until none is left:
  // the window's update pass is a zero timer. The bound only stops a loop that never idles.
  static void Idle() { QCoreApplication::processEvents(QEventLoop::AllEvents, kIdleBoundMs); }
  static constexpr int kIdleBoundMs = 60000;

  QWidget* Control(int id) const { return window->Control(id); }
  QPushButton* Button(int id) const { return qobject_cast<QPushButton*>(Control(id)); }
  QComboBox* Address() const { return qobject_cast<QComboBox*>(Control(HostDlgId::kAddress)); }
  QLineEdit* Port() const { return qobject_cast<QLineEdit*>(Control(HostDlgId::kPort)); }

  void Click(int id) {
    answers.During([&] { Button(id)->click(); });
    Idle();
  }
  void Connect() {
    Click(HostDlgId::kConnect);
    ASSERT_TRUE(window->State().connected);
  }
  void Configure() {
    Click(HostDlgId::kConfigure);
    ASSERT_TRUE(window->State().configuring);
  }
  // A key typed into the window as a user types it, with every box answered.
  void Key(QKeyCombination key) {
    // A box that just closed gives the window its activation back later.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    answers.During([&] {
      QTest::keyClick(window.get(), key.key(), key.keyboardModifiers());
      Idle();
    });
  }

  std::unique_ptr<qx4sim::Simulator> sim;
  std::unique_ptr<CHostDlg> window;
  DialogAnswers answers;
};

}  // namespace qx4::test
