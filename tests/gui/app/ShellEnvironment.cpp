// One offscreen QApplication for the shell's tests, set up as the program's
// start-up does, with every per-user file (settings, browser data) in a
// temporary folder instead of the user's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "app/HostSettings.h"
#include "view/ViewFonts.h"

namespace {

class ShellEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    // A desktop's screen, larger than the main window (the platform's own is
    // smaller): the window at its layout's size. The small screen has a test of its own.
    QFile screen(home.filePath("screen.json"));
    ASSERT_TRUE(screen.open(QIODevice::WriteOnly));
    ASSERT_GT(screen.write(R"({"screens": [{"name": "desktop", "width": 1920, "height": 1080}]})"),
              0);
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    // Qt's own look and dialogs whatever desktop this machine has: a test answers those.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
    // The browser engine refuses to run as root inside its sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath("settings"));
    app = std::make_unique<QApplication>(argc, argv);
    qx4::HostSettings::SetSettingsRoot();
    ASSERT_TRUE(qx4::ViewFonts::RegisterApplicationFonts());
  }
  void TearDown() override {
    qx4::ViewFonts::RemoveApplicationFonts();
    app.reset();
  }

 private:
  QTemporaryDir home;
  int argc = 1;
  char name[16] = "test_shell";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
};

const testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new ShellEnvironment);

}  // namespace
