/*
 * Passes the path as a file URL, keeping '#' in the name.
 */
#include "app/DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace qx4 {

bool DesktopOpener::Open(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace qx4
