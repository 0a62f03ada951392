// The program: start-up in its fixed order, then the main window until it closes.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <thread>

#include "app/CHostDlg.h"
#include "app/HostSettings.h"
#include "view/ViewFonts.h"

namespace {

constexpr char kUsage[] =
    "Usage: QX4LANHost [--help | -h | --version]\n"
    "The host program of QX4 light curtains behind a QX4LAN adapter: discovery,\n"
    "the live view, configuration sessions and .QX4 configuration files.\n"
    "It takes no other arguments; its settings are per user, its language that\n"
    "of the settings or, on first use, of the system.\n";

// --help and --version answer before any display is opened, so that they work
// without one. True when the run ends here, with `code`.
bool AnswersCommandLine(int argc, char** argv, int& code) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      code = 0;
      return true;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("QX4LANHost %s\n", QX4_VERSION);
      code = 0;
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (int code = 0; AnswersCommandLine(argc, argv, code)) return code;
  // The sockets need no library start here; the browser engine starts with
  // its first page (CWebBrowser2).
  // The font configuration takes as long to load as the connection to the
  // display, which mostly waits for the display: both at once. Done before the
  // first font is asked for.
  std::thread fontConfiguration([] { FcInit(); });
  QApplication app(argc, argv);
  fontConfiguration.join();
  qx4::HostSettings::SetSettingsRoot();
  qx4::ViewFonts::RegisterApplicationFonts();
  // Where the platform allows it; refused silently elsewhere.
  QThread::currentThread()->setPriority(QThread::HighPriority);
  {
    // The window loads the settings and selects their language as it is built,
    // and saves them on its exit path.
    qx4::CHostDlg window(QCoreApplication::applicationDirPath());
    QObject::connect(&window, &qx4::CHostDlg::Closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    QApplication::exec();
  }
  qx4::ViewFonts::RemoveApplicationFonts();
  return 0;
}
