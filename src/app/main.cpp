// The program: settings root and application name, the digit font, the main window.
#include <QApplication>
#include <QFileInfo>

#include "app/CHostDlg.h"
#include "device/StringTable.h"
#include "view/ViewFonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Settings live under the maker's root and the program file's own name.
  QCoreApplication::setOrganizationName(
      QString::fromStdString(qx4::LoadText(qx4::StringId::SettingsRoot)));
  QCoreApplication::setApplicationName(
      QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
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
