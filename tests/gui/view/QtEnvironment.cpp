// One offscreen QApplication for every test of this binary, with the view's
// fonts registered as the program does at start-up, and Qt's per-user files
// (the file dialog's last folder and history) in a temporary folder instead of
// the user's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "view/ViewFonts.h"

namespace {

class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    // Qt's own look and dialogs whatever desktop this machine has: a test answers those.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    app = std::make_unique<QApplication>(argc, argv);
    ASSERT_TRUE(qx4::ViewFonts::RegisterApplicationFonts());
  }
  void TearDown() override {
    qx4::ViewFonts::RemoveApplicationFonts();
    app.reset();
  }

 private:
  QTemporaryDir home;
  int argc = 1;
  char name[16] = "test_view";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
};

const testing::Environment* const registered = testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
