#include "app/WindowPlacement.h"

#include <QScreen>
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
  if (const QScreen* screen = window.screen()) {
    // The frame is the window's own: its geometry is all of it.
    const QRect fitted = FitInto(window.geometry(), screen->availableGeometry());
    if (fitted != window.geometry()) window.setGeometry(fitted);
  }
}

void WindowPlacement::Save(const QWidget& window) {
  QSettings().setValue(kKey, window.saveGeometry());
}

QRect WindowPlacement::FitInto(const QRect& window, const QRect& area) {
  QRect fitted(window.topLeft(), window.size().boundedTo(area.size()));
  if (fitted.right() > area.right()) fitted.moveRight(area.right());
  if (fitted.bottom() > area.bottom()) fitted.moveBottom(area.bottom());
  if (fitted.left() < area.left()) fitted.moveLeft(area.left());
  if (fitted.top() < area.top()) fitted.moveTop(area.top());
  return fitted;
}

}  // namespace qx4
