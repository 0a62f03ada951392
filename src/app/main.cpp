// The program: settings root and application name, the digit font, the main window.
#include <QApplication>

#include "app/CHostDlg.h"
#include "app/HostSettings.h"
#include "app/LanguageSelector.h"
#include "view/ViewFonts.h"

int main(int argc, char** argv) {
  // The browser engine shares its drawing contexts; this must precede the application.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  qx4::HostSettings::SetSettingsRoot();
  qx4::ViewFonts::RegisterApplicationFonts();
  int result = 0;
  {
    // Until the main window does it in its constructor (and saves at its exit).
    qx4::HostSettings settings;
    settings.LoadSettings(QLocale::system().language());
    qx4::LanguageSelector languages(QCoreApplication::applicationDirPath());
    languages.SelectLanguage(settings);
    qx4::CHostDlg window;
    window.show();
    result = QApplication::exec();
  }
  qx4::ViewFonts::RemoveApplicationFonts();
  return result;
}
