#include "app/GuideOpener.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "app/LanguageTable.h"

namespace qx4 {

GuideOpener::GuideOpener(DocumentOpener& documentOpener, QString folder)
    : opener(documentOpener), documentationFolder(std::move(folder)) {}

bool GuideOpener::OpenGuide(int languageId) {
  const QString name = LanguageTable::GuideFile(languageId);
  for (const QString& folder : {QDir::currentPath(), documentationFolder}) {
    const QFileInfo file(QDir(folder), name);
    if (file.isFile()) return opener.Open(file.absoluteFilePath());
  }
  return false;
}

}  // namespace qx4
