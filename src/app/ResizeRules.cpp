/*
 * Maps a control's id and a change of the window's size to the control's new rectangle.
 */
#include "app/ResizeRules.h"

#include "host/HostDlgIds.h"

namespace qx4 {

QRect FollowResize(int id, const QRect& child, int dx, int dy) {
  using namespace HostDlgId;
  switch (id) {
    case kDeviceView:
    case kBrowser:
      return child.adjusted(0, 0, dx, dy);
    case kTabs:
      // The height stays: at 10, 200 and sized 300 by 20, a dx of 50 and dy of 30 give 10, 230 and
      // 350 by 20.
      return child.translated(0, dy).adjusted(0, 0, dx, 0);
    case kExit:
    case kConnect:
    case kAddress:
    case kPort:
    case kDiscover:
    case kStartGroup:
    case kIpLabel:
    case kPortLabel:
    case kProgress:
    case kResolve:
      return child.translated(dx, dy);
    default:
      return child.translated(dx, 0);
  }
}

bool KeepsMaximizeBox(const QSize& window, const QSize& workArea) {
  return window.width() <= workArea.width() && window.height() <= workArea.height();
}

}  // namespace qx4
