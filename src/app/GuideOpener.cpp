/*
 * Looks for a language's guide in an ordered list of folders and hands the absolute path of the
 * first one found to the opener.
 */
#include "app/GuideOpener.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "app/LanguageTable.h"

namespace qx4 {

GuideOpener::GuideOpener(DocumentOpener& documentOpener, QStringList guideFolders)
    : opener(documentOpener), folders(std::move(guideFolders)) {}

QStringList GuideOpener::GuideFolders(const QString& programFolder) {
  return {QDir::currentPath(), programFolder, InstalledDocumentationFolder(programFolder)};
}

QString GuideOpener::InstalledDocumentationFolder(const QString& programFolder) {
  return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(QX4_DOC_FROM_PROGRAM)));
}

bool GuideOpener::OpenGuide(int languageId) {
  const QString name = LanguageTable::GuideFile(languageId);
  for (const QString& folder : folders) {
    const QFileInfo file(QDir(folder), name);
    // The first folder holding the file decides: when the opener fails on it, that false is
    // returned and later folders are not tried.
    if (file.isFile()) return opener.Open(file.absoluteFilePath());
  }
  return false;
}

}  // namespace qx4
