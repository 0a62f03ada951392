#include "view/ViewResources.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void InitViewResources() {
  Q_INIT_RESOURCE(qx4view);
}

namespace qx4 {

void EnsureViewResources() {
  static const bool done = (InitViewResources(), true);
  (void)done;
}

QString PicturePath(const char* name) {
  return QStringLiteral(":/qx4/pictures/") + QString::fromLatin1(name) + QStringLiteral(".png");
}

}  // namespace qx4
