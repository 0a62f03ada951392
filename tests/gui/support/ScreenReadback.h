// What the user sees: the top-level window's pixels as the offscreen screen
// holds them after the pending paints were flushed, not a fresh grab() of the
// widget's own state.
#pragma once

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace qx4::test {

inline QImage OnScreen(QWidget& widget) {
  QWidget* top = widget.window();
  QApplication::processEvents();
  const QImage window = top->screen()->grabWindow(top->winId()).toImage();
  const QPoint at = widget.mapTo(top, QPoint(0, 0));
  return window.copy(QRect(at, widget.size())).convertToFormat(QImage::Format_RGB32);
}

}  // namespace qx4::test
