// Help > Guide: the guide of the chosen language, from the current folder or,
// when it is not there, from the installed documentation folder.
#pragma once

#include <QString>

#include "app/DocumentOpener.h"

namespace qx4 {

class GuideOpener {
 public:
  GuideOpener(DocumentOpener& opener, QString documentationFolder);

  // Where `cmake --install` puts the guides, as seen from the installed program.
  static QString InstalledDocumentationFolder();

  // False when the guide is in neither folder or could not be opened: the
  // caller shows "Can't open file!".
  bool OpenGuide(int languageId);

 private:
  DocumentOpener& opener;
  QString documentationFolder;
};

}  // namespace qx4
