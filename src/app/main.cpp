// The program: start-up in its fixed order, then the main window until it closes.
#include <QApplication>
#include <QThread>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "app/CHostDlg.h"
#include "app/HostSettings.h"
#include "view/ViewFonts.h"

int main(int argc, char** argv) {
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
    window.show();
    QApplication::exec();
  }
  qx4::ViewFonts::RemoveApplicationFonts();
  return 0;
}
