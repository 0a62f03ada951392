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
    // Not shown yet, the window has no frame: it will get one like the owner's.
    const QSize frame = main.size() - owner->size();
    const int right = room.right() - main.right() - kGap;
    const int left = main.left() - room.left() - kGap;
    const int width = window->width() + frame.width();
    const bool onRight = right >= width || (left < width && right >= left);
    const QSize least = window->minimumSizeHint();
    window->resize(
        std::max(std::min(width, onRight ? right : left) - frame.width(), least.width()),
        std::max(std::min(window->height(), room.height() - frame.height()), least.height()));
    // A side too narrow still leaves the whole window on the screen, over the owner.
    const QSize outer = window->size() + frame;
    const int x = onRight ? main.right() + kGap : main.left() - kGap - outer.width();
    window->move(
        std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
        std::clamp(main.top(), room.top(),
                   std::max(room.top(), room.bottom() + 1 - outer.height())));
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace qx4
