// The main window's controls between its drawn bars. While the window is at
// least as large as its layout this is the window's own background and
// nothing else; on a smaller screen the layout keeps its size and scrolls, and
// the control that takes the focus from the keyboard or the program is
// scrolled into sight.
#pragma once

#include <QScrollArea>

namespace qx4 {

class LayoutScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  // `layoutSize`: below it the controls stop following the window and scroll.
  LayoutScrollArea(const QSize& layoutSize, QWidget* parent);

  // The parent of every control of the layout.
  QWidget* Content() const { return widget(); }
  // Scrolls as little as shows all of `control`, or its top-left part when it
  // is larger than what is in sight.
  void ShowControl(const QWidget* control);

 signals:
  // The layout's size changed: the window's size changed while larger than the layout.
  void ContentResized(const QSize& size);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace qx4
