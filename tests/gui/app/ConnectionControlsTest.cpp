// The Start box as a newcomer meets it: the Port field while it is typed and
// when Connect reads it.
#include "WindowUnderTest.h"

namespace qx4 {
namespace {

using namespace HostDlgId;

const QString kBetween = QStringLiteral("Please enter an integer between 1 and 65535.");

class ConnectionControls : public test::WindowUnderTest {
 protected:
  void Type(const QString& text) {
    answers.During([&] {
      Port()->setFocus();
      Port()->selectAll();
      QTest::keyClicks(Port(), text);
    });
  }
};

TEST_F(ConnectionControls, APortTypedWithLeadingZerosIsTakenWhole) {
  StartAndOpen();
  const QString typed = QStringLiteral("0000") + QString::number(sim->TcpPort());
  Type(typed);
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join('/').toStdString();
  EXPECT_EQ(Port()->text(), typed);
  EXPECT_EQ(window->State().tcpPort, sim->TcpPort());
  Connect();
  EXPECT_TRUE(sim->HostConnected());
}

TEST_F(ConnectionControls, ConnectUsesWhatTheFieldShowsOrRefuses) {
  StartAndOpen();
  const struct {
    const char* typed;
    QStringList shown;  // while typing, then at Connect
  } cases[] = {
      // One digit too many: refused as it is typed, and again at Connect.
      {"410990", {kBetween, kBetween}},
      {"0", {kBetween}},
      {"0000", {kBetween}},
      {"",
       {QStringLiteral("Please enter an integer."), QStringLiteral("Please enter an integer.")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    answers.shown.clear();
    if (*c.typed == '\0') {
      answers.During([&] {
        Port()->setFocus();
        Port()->selectAll();
        QTest::keyClick(Port(), Qt::Key_Delete);
      });
    } else {
      Type(QString::fromLatin1(c.typed));
    }
    Click(kConnect);
    EXPECT_EQ(answers.shown, c.shown);
    EXPECT_FALSE(window->State().connected);
    EXPECT_FALSE(sim->HostConnected());
    EXPECT_EQ(window->focusWidget(), Port());
  }
}

}  // namespace
}  // namespace qx4
