#include "history-view/ShowScanHistory.h"

#include <QGuiApplication>
#include <QScreen>

namespace qx4 {

namespace {
constexpr int kGap = 8;
}  // namespace

CScanHistoryWnd* ShowScanHistory(QWidget* owner, ScanRecorder& recorder, const DeviceState& state) {
  auto* window = owner->findChild<CScanHistoryWnd*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new CScanHistoryWnd(recorder, state, owner);
    // Right of the owner where the screen has room, else left of it, else over it.
    const QRect main = owner->frameGeometry();
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    QPoint at(main.right() + kGap, main.top());
    if (!room.isEmpty() && at.x() + window->width() > room.right()) {
      at.setX(std::max(room.left(), main.left() - kGap - window->width()));
    }
    window->move(at);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace qx4
