// How the main window's children follow a change of its size, by control id:
// the device view and the browser grow, the tab strip moves down and grows
// across, the connection controls move with the bottom-right corner, the rest
// of the right-hand side moves across. A window that does not fit the
// screen's work area at start cannot be maximised.
#pragma once

#include <QRect>
#include <QSize>

namespace qx4 {

QRect FollowResize(int controlId, const QRect& child, int dx, int dy);
bool KeepsMaximizeBox(const QSize& window, const QSize& workArea);

}  // namespace qx4
