// The adapter stops in the middle of a configuration session: the user is
// told, the page's edit survives, goes to a file off line, and is kept or
// given up when the same curtain is back.
#include <QFile>
#include <QTemporaryDir>

#include "SpinUntil.h"
#include "WindowUnderTest.h"
#include "device/StringTable.h"
#include "pages/CSheets.h"

namespace qx4 {
namespace {

using namespace HostDlgId;

constexpr int kDelayField = 1116;
constexpr int kDelayInFile = 21 + 6;  // after the header and beamsPerSegment, record byte 6

class LostLinkWindow : public test::WindowUnderTest {
 protected:
  QLineEdit* Delay() const {
    return qobject_cast<QLineEdit*>(window->Sheet().RemotePage().Control(kDelayField));
  }
  static QString Text(int id) { return QString::fromStdString(LoadText(id)); }

  // Configuring with the delay edited to 42 and not uploaded, then the adapter stops.
  void LoseTheSession() {
    StartAndOpen();
    Connect();
    Configure();
    Delay()->setText(QStringLiteral("42"));
    port = sim->TcpPort();
    answers.shown.clear();
    answers.During([&] {
      sim->Stop();
      ASSERT_TRUE(SpinUntil([&] { return !window->State().connected; }));
      Idle();
    });
    Idle();
  }
  void RestartTheSim() {
    qx4sim::Options o = test::SimOnLoopback();
    o.tcpPort = static_cast<std::uint16_t>(port);
    o.rate = 50;
    sim = std::make_unique<qx4sim::Simulator>(o);
    ASSERT_TRUE(sim->Start()) << sim->Error();
  }

  int port = 0;
};

TEST_F(LostLinkWindow, TheUserIsToldAndTheEditCanBeSavedOffLine) {
  LoseTheSession();
  EXPECT_EQ(answers.shown, QStringList{Text(StringId::LinkLostPagesKept)});
  EXPECT_EQ(Delay()->text(), QStringLiteral("42"));
  EXPECT_TRUE(window->Command(kFileSave)->isEnabled());
  EXPECT_FALSE(window->Command(kFileOpen)->isEnabled());

  // Save writes the device record: asked first, the page's edit goes in too.
  QTemporaryDir folder;
  const struct {
    const char* file;
    bool takePage;
    char delay;
  } cases[] = {{"curtain.QX4", false, 100}, {"kept.QX4", true, 42}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    answers.shown.clear();
    answers.yes[Text(StringId::SavePageValues)] = c.takePage;
    answers.files = {folder.filePath(QLatin1String(c.file))};
    answers.During([&] { window->Command(kFileSave)->trigger(); });
    EXPECT_EQ(answers.shown.value(0), Text(StringId::SavePageValues));
    QFile saved(folder.filePath(QLatin1String(c.file)));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    ASSERT_EQ(bytes.size(), 76);
    EXPECT_EQ(bytes[kDelayInFile], c.delay);
  }
}

TEST_F(LostLinkWindow, TheSameCurtainBackKeepsTheEditWhenTheUserSaysSo) {
  LoseTheSession();
  RestartTheSim();
  answers.shown.clear();
  answers.yes[Text(StringId::KeepPageValues)] = true;
  Connect();
  EXPECT_EQ(answers.shown, QStringList{Text(StringId::KeepPageValues)});
  EXPECT_EQ(Delay()->text(), QStringLiteral("42"));
  EXPECT_FALSE(window->Command(kFileSave)->isEnabled()) << "on line outside a session";
  Configure();
  EXPECT_EQ(Delay()->text(), QStringLiteral("42")) << "the session starts from the edit";
}

TEST_F(LostLinkWindow, TheSameCurtainBackCanShowTheCurtainsValues) {
  LoseTheSession();
  RestartTheSim();
  answers.shown.clear();
  Connect();  // No to keeping the edit
  EXPECT_EQ(answers.shown, QStringList{Text(StringId::KeepPageValues)});
  EXPECT_NE(Delay()->text(), QStringLiteral("42"));
}

}  // namespace
}  // namespace qx4
