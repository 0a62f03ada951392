#include "app/ExternalCloseWatch.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <utility>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define QX4_HAS_XCB 1
#endif

namespace qx4 {

ExternalCloseWatch::ExternalCloseWatch(QWidget& w, std::function<void()> onGone)
    : QObject(&w), window(w), gone(std::move(onGone)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

ExternalCloseWatch::~ExternalCloseWatch() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ExternalCloseWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef QX4_HAS_XCB
  // The X server tells of every destroyed window; Qt destroys its own only after a close.
  constexpr std::uint8_t kEventCodeMask = 0x7F;  // the top bit marks a sent event
  if (eventType != "xcb_generic_event_t" || !window.testAttribute(Qt::WA_WState_Created)) {
    return false;
  }
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & kEventCodeMask) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  if (destroyed->window == window.winId() && window.isVisible()) {
    QTimer::singleShot(0, this, [this] { gone(); });
  }
#else
  (void)eventType;
  (void)message;
#endif
  return false;
}

}  // namespace qx4
