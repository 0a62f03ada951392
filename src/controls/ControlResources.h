// The custom controls' compiled-in pictures (skinned frame) and the icons of
// the pages, by name and by resource id.
#pragma once

#include <QIcon>
#include <QString>

namespace qx4 {

// Makes the resources of the static controls library reachable; safe to repeat.
void EnsureControlResources();

// ":/qx4/frame/<name>.png"
QString FramePicturePath(const char* name);
// Icon 128 (the program's curtain), 152 (the remote page's tab), 154 (the stop sign).
QIcon ResourceIcon(int id);

}  // namespace qx4
