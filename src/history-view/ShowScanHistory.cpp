#include "history-view/ShowScanHistory.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace qx4 {

namespace {
constexpr int kGap = 8;
}  // namespace

CScanHistoryWnd* ShowScanHistory(QWidget* owner, ScanRecorder& recorder, const DeviceState& state) {
  auto* window = owner->findChild<CScanHistoryWnd*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new CScanHistoryWnd(recorder, state, owner);
    // Right of the owner, else left of it; narrowed to the side with more room
    // when neither has enough.
    const QRect main = owner->frameGeometry();
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect room =
        screen ? screen->availableGeometry() : QRect(main.topRight(), QSize(1 << 16, 1 << 16));
    const int right = room.right() - main.right() - kGap;
    const int left = main.left() - room.left() - kGap;
    const int width = window->width();
    const bool onRight = right >= width || (left < width && right >= left);
    window->resize(
        std::max(std::min(width, onRight ? right : left), window->minimumSizeHint().width()),
        window->height());
    const QPoint at(onRight ? main.right() + kGap : main.left() - kGap - window->width(),
                    main.top());
    window->move(at);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace qx4
