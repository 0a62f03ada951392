// How the main window's children follow a change of its size, by control id:
// the device view and the browser grow, the tab strip moves down and grows
// across, the connection controls move with the bottom-right corner, the rest
// of the right-hand side moves across.
#pragma once

#include <QRect>

namespace qx4 {

QRect FollowResize(int controlId, const QRect& child, int dx, int dy);

}  // namespace qx4
