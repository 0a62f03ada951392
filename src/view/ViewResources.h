// The view's compiled-in resources (pictures and digit font) and their paths.
#pragma once

#include <QString>

namespace qx4 {

// Makes the resources of the static view library reachable; safe to repeat.
void EnsureViewResources();

// ":/qx4/pictures/<name>.png"
QString PicturePath(const char* name);

}  // namespace qx4
