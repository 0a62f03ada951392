// Tells the main window when its native window was destroyed by someone else
// (a window manager's kill, `xdotool windowclose`): no close request comes
// then, and the process would go on without a window, holding the link.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

class QWidget;

namespace qx4 {

class ExternalCloseWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  // `gone` runs, from the event loop, once `window`'s native window is destroyed.
  ExternalCloseWatch(QWidget& window, std::function<void()> gone);
  ~ExternalCloseWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window;
  std::function<void()> gone;
};

}  // namespace qx4
