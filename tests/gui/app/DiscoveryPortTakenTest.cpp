// A Discover whose port another program holds, in a network namespace of its
// own: on this machine a running QX4LANHost would hold the port already. The
// window's sockets and the holder's live in that namespace.
#include "SpinUntil.h"
#include "TestNetwork.h"
#include "WindowUnderTest.h"
#include "link/LinkProtocol.h"
#include "link/SocketEndpoint.h"

namespace qx4 {
namespace {

using test::TestNetwork;

class ConnectionControls : public test::WindowUnderTest {
 protected:
  void SetUp() override {
    const std::string reason = TestNetwork::SkipReason();
    if (!reason.empty()) GTEST_SKIP() << reason;
    net = std::make_unique<TestNetwork>(0);
    ASSERT_TRUE(net->Ok()) << "could not make the namespace";
    ASSERT_TRUE(TestNetwork::Enter(net->Host()));
    entered = true;
    WindowUnderTest::SetUp();
  }
  void TearDown() override {
    window.reset();
    if (entered) TestNetwork::Leave();
    net.reset();
  }

  std::unique_ptr<TestNetwork> net;
  bool entered = false;
};

TEST_F(ConnectionControls, ADiscoverWhosePortIsTakenSaysSo) {
  // Held as the window holds it; held by someone else, the window might still
  // open it on another address and broadcast.
  SocketEndpoint holder;
  ASSERT_TRUE(holder.OpenBroadcast(link::kDiscoveryService, ResolveHost(nullptr)));
  Open();
  ASSERT_TRUE(SpinUntil([&] { return !window->DiscoveryStarting(); }));
  Click(HostDlgId::kDiscover);
  ASSERT_EQ(answers.shown.size(), 1);
  EXPECT_TRUE(
      answers.shown[0].startsWith(QStringLiteral("UDP port 30303 is used by another program")))
      << answers.shown[0].toStdString();
}

}  // namespace
}  // namespace qx4
