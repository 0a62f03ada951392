#include "app/WindowPlacement.h"

#include <QSettings>
#include <QWidget>

namespace qx4 {

namespace {
const QString kKey = QStringLiteral("Settings/Window/Geometry");
}  // namespace

void WindowPlacement::Restore(QWidget& window) {
  // Qt's own record moves a window whose screen is gone back onto one.
  const QByteArray saved = QSettings().value(kKey).toByteArray();
  if (!saved.isEmpty()) window.restoreGeometry(saved);
}

void WindowPlacement::Save(const QWidget& window) {
  QSettings().setValue(kKey, window.saveGeometry());
}

}  // namespace qx4
