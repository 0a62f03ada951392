// A curtain view on the offscreen platform, with helpers to read its pixels
// and to send it pointer and wheel input.
#pragma once

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <memory>

#include "DeviceStateAccess.h"
#include "platform/VirtualTimePlatform.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {

// What the window system holds for `widget` after every pending paint: on the
// offscreen platform the window's backing store is the screen.
inline QImage ShownOnScreen(QWidget& widget) {
  QCoreApplication::processEvents();
  QWidget* top = widget.window();
  QPaintDevice* device = top->backingStore() ? top->backingStore()->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return QImage();
  const QImage& screen = *static_cast<QImage*>(device);
  const qreal ratio = top->devicePixelRatioF();
  const QRect logical(widget.mapTo(top, QPoint(0, 0)), widget.size());
  const QRect pixels(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                     QPoint(qRound((logical.right() + 1) * ratio) - 1,
                            qRound((logical.bottom() + 1) * ratio) - 1));
  QImage shown = screen.copy(pixels).convertToFormat(QImage::Format_RGB32);
  shown.setDevicePixelRatio(1.0);
  return shown;
}

class ViewFixture : public testing::Test {
 protected:
  void SetUp() override { MakeView(600, 900); }

  void MakeView(int w, int h) {
    view.reset();
    view = std::make_unique<VirtualQX4Ctrl>(device);
    view->resize(w, h);
    view->show();
  }

  // Applies a curtain model the way identification does.
  void SetModel(char family, int beamCount) {
    state.ApplyFamily(*FindFamily(static_cast<std::uint8_t>(family)));
    ASSERT_TRUE(state.SetBeamCount(beamCount));
    view->OnBeamCountChanged();
  }

  void GoLive() {
    state.sessionState = SessionState::OnLine;
    state.streaming = true;
    state.beamDataValid = true;
  }

  // What the window shows now: the window system's copy after every pending
  // paint, not a fresh rendering of the widget.
  QImage Shown() { return ShownOnScreen(*view->viewport()); }
  QImage Painted() {
    view->PaintView();
    return Shown();
  }

  void Send(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF local(x, y);
    QMouseEvent e(type, local, view->viewport()->mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &e);
  }
  void Move(int x, int y, Qt::MouseButtons held = Qt::NoButton) {
    Send(QEvent::MouseMove, x, y, Qt::NoButton, held);
  }
  void Press(int x, int y) { Send(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton); }
  void Release(int x, int y) {
    Send(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
  }
  void Wheel(int delta) { Wheel(QPoint(0, delta), view->viewport()); }
  void Wheel(QPoint angle, QWidget* target) {
    const QPointF at(2, 100);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &e);
  }

  const ViewLayout& L() const { return view->Layout(); }

  VirtualTimePlatform platform;  // the device never connects
  CVirtualQX4 device{platform};
  // The scenes are staged straight into the device's state.
  DeviceState& state = DeviceStateAccess::Of(device);
  std::unique_ptr<VirtualQX4Ctrl> view;
};

}  // namespace qx4
