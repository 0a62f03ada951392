// Help > Guide: the guide of the chosen language, from the first folder that
// holds it: the current folder, the program's folder (the build tree, an
// unpacked copy), the installed documentation folder.
#pragma once

#include <QString>
#include <QStringList>

#include "app/DocumentOpener.h"

namespace qx4 {

class GuideOpener {
 public:
  GuideOpener(DocumentOpener& opener, QStringList folders);

  // The folders in their order, for a program in `programFolder`.
  static QStringList GuideFolders(const QString& programFolder);
  // Where `cmake --install` puts the guides, as seen from the installed program.
  static QString InstalledDocumentationFolder(const QString& programFolder);

  // False when the guide is in none of the folders or could not be opened: the
  // caller shows "Can't open file!".
  bool OpenGuide(int languageId);

 private:
  DocumentOpener& opener;
  QStringList folders;
};

}  // namespace qx4
