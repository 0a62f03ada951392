// The main window's address box on a small network of namespaces: what the
// user types is what Connect dials, and a datagram nobody asked for leaves the
// typed text alone. The window's sockets live in the host's namespace, the
// adapters in the adapter's.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>

#include "DialogAnswers.h"
#include "SimOnLoopback.h"
#include "SpinUntil.h"
#include "TestNetwork.h"
#include "app/CHostDlg.h"
#include "sim/Simulator.h"

namespace qx4 {
namespace {

using namespace HostDlgId;
using test::TestNetwork;

constexpr std::uint16_t kDiscoveryPort = 30303;
const std::string kNear = "10.77.1.2";
const std::string kFar = "10.77.1.23";  // the typed address with one more digit
const std::string kMarker = "10.77.1.24";

class AddressBox : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string reason = TestNetwork::SkipReason();
    if (!reason.empty()) GTEST_SKIP() << reason;
    net = std::make_unique<TestNetwork>(1);
    ASSERT_TRUE(net->Ok()) << "could not make the namespaces";
    for (const std::string& a : {kFar, kMarker}) ASSERT_TRUE(net->AddAdapterAddress(1, a));
    ASSERT_TRUE(TestNetwork::Enter(net->Host()));
    entered = true;
    QSettings().clear();
    window = std::make_unique<CHostDlg>(QStringLiteral(QX4_PROGRAM_FOLDER));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(SpinUntil([&] { return !window->DiscoveryStarting(); }));
  }
  void TearDown() override {
    window.reset();
    for (auto& s : sims) s.reset();
    if (entered) TestNetwork::Leave();
    net.reset();
  }

  QComboBox* Box() const { return qobject_cast<QComboBox*>(window->Control(kAddress)); }
  QPushButton* Button(int id) const { return qobject_cast<QPushButton*>(window->Control(id)); }

  // A datagram to the window's discovery port from `from` in the adapter's namespace.
  void SendFrom(const std::string& from, const char* payload) {
    TestNetwork::RunIn(net->Adapter(1), [&] {
      sockaddr_in a{};
      a.sin_family = AF_INET;
      ::inet_pton(AF_INET, TestNetwork::HostAddress(1).c_str(), &a.sin_addr);
      a.sin_port = htons(kDiscoveryPort);
      const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
      sockaddr_in local{};
      local.sin_family = AF_INET;
      ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
      ::bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof local);
      ::sendto(s, payload, std::strlen(payload), 0, reinterpret_cast<const sockaddr*>(&a),
               sizeof a);
      ::close(s);
    });
  }
  bool Listed(const QString& text) {
    return SpinUntil([&] { return Box()->findText(text) >= 0; });
  }
  void Type(const std::string& text) {
    QLineEdit* edit = Box()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text));
  }

  std::unique_ptr<TestNetwork> net;
  bool entered = false;
  std::unique_ptr<CHostDlg> window;
  std::unique_ptr<qx4sim::Simulator> sims[2];
  test::DialogAnswers answers;
};

TEST_F(AddressBox, TypingAPrefixOfAListedAddressConnectsToTheTypedOne) {
  // Two adapters on one port, at the typed address and at a longer one.
  qx4sim::Options o = test::SimOnLoopback();
  o.rate = 50;
  const std::string at[2] = {kNear, kFar};
  for (int i = 0; i < 2; ++i) {
    o.bindAddress = at[i];
    sims[i] = std::make_unique<qx4sim::Simulator>(o);
    bool started = false;
    TestNetwork::RunIn(net->Adapter(1), [&] { started = sims[i]->Start(); });
    ASSERT_TRUE(started) << sims[i]->Error();
    o.tcpPort = sims[0]->TcpPort();
  }
  // The longer one is listed, as discovery lists it.
  SendFrom(kFar, "QX4LAN");
  ASSERT_TRUE(Listed(QString::fromStdString(kFar)));

  Type(kNear);
  EXPECT_EQ(Box()->currentText().toStdString(), kNear);
  EXPECT_FALSE(Box()->lineEdit()->hasSelectedText());
  auto* port = qobject_cast<QLineEdit*>(window->Control(kPort));
  port->selectAll();
  QTest::keyClicks(port, QString::number(sims[0]->TcpPort()));
  answers.During([&] {
    QTest::keyClick(Box()->lineEdit(), Qt::Key_Return);
    SpinUntil([&] { return window->State().connected || !answers.shown.isEmpty(); });
  });
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(' ').toStdString();
  ASSERT_TRUE(window->State().connected);
  EXPECT_TRUE(sims[0]->HostConnected());
  EXPECT_FALSE(sims[1]->HostConnected());
}

TEST_F(AddressBox, OnlyTheFirstReplyAfterDiscoverReplacesTheTypedText) {
  // Nobody pressed Discover: the sender is listed, the typed text stays.
  Type(kNear);
  SendFrom(kFar, "unasked");
  ASSERT_TRUE(Listed(QString::fromStdString(kFar)));
  EXPECT_EQ(Box()->currentText().toStdString(), kNear);

  // After Discover the first reply fills the box, the next does not.
  Type("10.77.1.9");
  Button(kDiscover)->click();
  SendFrom(kNear, "reply");
  ASSERT_TRUE(Listed(QString::fromStdString(kNear)));
  EXPECT_EQ(Box()->currentText().toStdString(), kNear);
  Type("10.77.1.9");
  SendFrom(kFar, "reply");
  // Datagrams are handled in order: once the marker is listed, so was the reply before it.
  SendFrom(kMarker, "reply");
  ASSERT_TRUE(Listed(QString::fromStdString(kMarker)));
  EXPECT_EQ(Box()->currentText(), "10.77.1.9");
  EXPECT_EQ(Box()->count(), 3);
}

}  // namespace
}  // namespace qx4
