// A curtain view on the offscreen platform, with helpers to read its pixels
// and to send it pointer and wheel input.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>
#include <memory>

#include "device/DeviceState.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {

inline QImage ShownOnScreen(QWidget& widget) {
  QCoreApplication::processEvents();
  QWidget* top = widget.window();
  const QPoint at = widget.mapTo(top, QPoint(0, 0));
  return top->screen()
      ->grabWindow(top->winId(), at.x(), at.y(), widget.width(), widget.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

class ViewFixture : public testing::Test {
 protected:
  void SetUp() override { MakeView(600, 900); }

  void MakeView(int w, int h) {
    view.reset();
    view = std::make_unique<VirtualQX4Ctrl>(state);
    view->resize(w, h);
    view->show();
  }

  // Applies a curtain model the way identification does.
  void SetModel(int beamsPerSegment, int maxSegments, int beamCount) {
    state.beamsPerSegment = beamsPerSegment;
    state.maxSegments = maxSegments;
    state.spanBeams = 11 * beamsPerSegment;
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

  DeviceState state;
  std::unique_ptr<VirtualQX4Ctrl> view;
};

}  // namespace qx4
