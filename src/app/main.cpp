// The program: settings root and application name, the digit font, the main window.
#include <QApplication>

#include "app/CHostDlg.h"
#include "app/HostSettings.h"
#include "view/ViewFonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qx4::HostSettings::SetSettingsRoot();
  qx4::ViewFonts::RegisterApplicationFonts();
  int result = 0;
  {
    qx4::CHostDlg window;
    window.show();
    result = QApplication::exec();
  }
  qx4::ViewFonts::RemoveApplicationFonts();
  return result;
}
