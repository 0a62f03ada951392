/*
 * Makes the picture resources linked into a static library available to Qt, and builds the paths
 * and icons that are read from them.
 */
#include "controls/ControlResources.h"

// Outside any namespace, as the resource initialiser requires.
static void InitControlResources() {
  Q_INIT_RESOURCE(qx4controls);
}

namespace qx4 {

void EnsureControlResources() {
  // The initialiser of a function's static runs once, on the first call, even when threads race.
  static const bool done = (InitControlResources(), true);
  (void)done;
}

QString FramePicturePath(const char* name) {
  return QStringLiteral(":/qx4/frame/") + QString::fromLatin1(name) + QStringLiteral(".png");
}

QIcon ResourceIcon(int id) {
  EnsureControlResources();
  return QIcon(QStringLiteral(":/qx4/icons/%1.png").arg(id));
}

}  // namespace qx4
