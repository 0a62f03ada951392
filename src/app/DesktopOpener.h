// The program's DocumentOpener: the desktop services of the session.
#pragma once

#include "app/DocumentOpener.h"

namespace qx4 {

class DesktopOpener : public DocumentOpener {
 public:
  bool Open(const QString& path) override;
};

}  // namespace qx4
