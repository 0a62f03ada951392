/*
 * Finds a language's guide on disk and hands its absolute path to the opener.
 */
#include "app/GuideOpener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

#include "app/LanguageTable.h"

namespace qx4 {

GuideOpener::GuideOpener(DocumentOpener& documentOpener, QString folder)
    : opener(documentOpener), documentationFolder(std::move(folder)) {}

QString GuideOpener::InstalledDocumentationFolder() {
  // Resolves ".." as text; the folder need not exist yet.
  return QDir::cleanPath(
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(QX4_DOC_FROM_PROGRAM)));
}

bool GuideOpener::OpenGuide(int languageId) {
  const QString name = LanguageTable::GuideFile(languageId);
  // The current folder wins: once the file is found there, a failed opening is final and
  // documentationFolder is not tried.
  for (const QString& folder : {QDir::currentPath(), documentationFolder}) {
    const QFileInfo file(QDir(folder), name);
    if (file.isFile()) return opener.Open(file.absoluteFilePath());
  }
  return false;
}

}  // namespace qx4
