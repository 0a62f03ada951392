#include "app/LayoutScrollArea.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScrollBar>

namespace qx4 {

namespace {
// The value that shows [from, from + length) in a viewport of `extent` now at `value`.
int ScrollValue(int value, int extent, int from, int length) {
  if (from + length > value + extent) value = from + length - extent;
  if (from < value) value = from;
  return value;
}
}  // namespace

LayoutScrollArea::LayoutScrollArea(const QSize& layoutSize, QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  // Neither the area nor its bars are a stop of the Tab order: the controls are.
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  auto* content = new QWidget;
  content->setMinimumSize(layoutSize);
  content->resize(layoutSize);
  content->installEventFilter(this);
  setWidget(content);
  horizontalScrollBar()->setAccessibleName(tr("Scroll the window horizontally"));
  verticalScrollBar()->setAccessibleName(tr("Scroll the window vertically"));
  // The window's own background shows through, as it did behind the controls.
  viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  // Whatever gives the focus, Tab, a mnemonic or the program; but a control
  // clicked is in sight already, and scrolling would move it under the pointer.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && Content()->isAncestorOf(now) &&
        QApplication::mouseButtons() == Qt::NoButton)
      ShowControl(now);
  });
}

void LayoutScrollArea::ShowControl(const QWidget* control) {
  const QRect r(control->mapTo(Content(), QPoint(0, 0)), control->size());
  horizontalScrollBar()->setValue(
      ScrollValue(horizontalScrollBar()->value(), viewport()->width(), r.x(), r.width()));
  verticalScrollBar()->setValue(
      ScrollValue(verticalScrollBar()->value(), viewport()->height(), r.y(), r.height()));
}

bool LayoutScrollArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Content() && event->type() == QEvent::Resize)
    emit ContentResized(static_cast<QResizeEvent*>(event)->size());
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace qx4
