// Opens a document with the desktop's default program. A seam: the desktop's
// answer cannot be observed without a desktop.
#pragma once

#include <QString>

namespace qx4 {

class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  // False when there is no program to open it or opening failed.
  virtual bool Open(const QString& path) = 0;
};

}  // namespace qx4
