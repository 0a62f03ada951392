#include "view/VirtualQX4Ctrl.h"

#include <QAccessible>
#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>

#include "device/CVirtualQX4.h"
#include "device/StringTable.h"
#include "view/DigitText.h"
#include "view/ViewColours.h"
#include "view/ViewDescription.h"
#include "view/ViewDrawing.h"
#include "view/ViewGeometry.h"
#include "view/VirtualQX4CtrlAccessible.h"

namespace qx4 {

namespace {

// Beyond this index no beam bit of either family lies inside the 48-byte array.
constexpr int kHighestArrayBeam = kBeamArrayBytes * 8 - 1;

}  // namespace

VirtualQX4Ctrl::VirtualQX4Ctrl(CVirtualQX4& d, QWidget* parent)
    : QAbstractScrollArea(parent),
      device(d),
      state(d.State()),
      renderer(state, logicalDpiY()),
      surface(renderer, state, layout),
      announcer(
          d.UiPlatform(), [this] { return DescribeView(state, ReadoutText().toInt()); },
          [this] {
            QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
          }),
      savePictureAction(new QAction(tr("Save picture..."), this)),
      recordAction(new QAction(tr("Record live data..."), this)),
      scanHistoryAction(new QAction(tr("Scan history..."), this)) {
  setObjectName(QStringLiteral("VirtualQX4Ctrl"));
  VirtualQX4CtrlAccessible::Install();
  setAccessibleName(tr("Light curtain"));
  connect(savePictureAction, &QAction::triggered, this, &VirtualQX4Ctrl::OnSavePicture);
  connect(recordAction, &QAction::triggered, this, &VirtualQX4Ctrl::OnRecord);
  addAction(savePictureAction);
  addAction(recordAction);
  connect(scanHistoryAction, &QAction::triggered, this, &VirtualQX4Ctrl::ScanHistoryRequested);
  addAction(scanHistoryAction);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

  QScrollBar* bar = verticalScrollBar();
  // No live scrolling: the offset follows the thumb only when it is released.
  bar->setTracking(false);
  bar->setSingleStep(10);
  connect(bar, &QScrollBar::actionTriggered, this, &VirtualQX4Ctrl::OnScrollAction);
  // The bar would scroll several lines a notch itself; it is part of the view, so its wheel is the
  // view's.
  bar->installEventFilter(this);

  renderer.SetLowColour(LowColourScreen(screen()));
  const QPalette& pal = palette();
  renderer.SetButtonColours(pal.color(QPalette::Button), pal.color(QPalette::Light),
                            pal.color(QPalette::Dark));
  LayoutView();
  // Attached for as long as it lives, so the device never draws into a view that ended.
  device.AttachView(this);
  announcer.AnnounceNow();
}

VirtualQX4Ctrl::~VirtualQX4Ctrl() {
  device.DetachView(this);
}

// ---- context menu ----

bool VirtualQX4Ctrl::SavePicture(const QString& path) {
  if (!surface.Flush(viewport()->size(), devicePixelRatioF(), scrollOffset, RubberBand()))
    return false;
  // Through a temporary file: a failed write leaves an older picture of that name whole.
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && surface.Image().save(&file, "PNG") && file.commit();
}

bool VirtualQX4Ctrl::StartRecording(const QString& path) {
  if (!recorder.Start(path, state.beamCount)) return false;
  recordAction->setText(tr("Stop recording"));
  return true;
}

bool VirtualQX4Ctrl::StopRecording() {
  recordAction->setText(tr("Record live data..."));
  return recorder.Stop();
}

void VirtualQX4Ctrl::OnLiveData() {
  recorder.Record(state);
  emit LiveData();
}

QString VirtualQX4Ctrl::AskSavePath(const QString& filter, const QString& suffix) {
  QFileDialog dialog(this, QString(), QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension still gets the one the filter shows.
  dialog.setDefaultSuffix(suffix);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void VirtualQX4Ctrl::OnSavePicture() {
  const QString path = AskSavePath(tr("PNG pictures (*.png)"), QStringLiteral("png"));
  if (!path.isEmpty() && !SavePicture(path)) ShowCantSave();
}

void VirtualQX4Ctrl::OnRecord() {
  if (recorder.IsRecording()) {
    if (!StopRecording()) ShowCantSave();
    return;
  }
  const QString path = AskSavePath(tr("CSV files (*.csv)"), QStringLiteral("csv"));
  if (!path.isEmpty() && !StartRecording(path)) ShowCantSave();
}

void VirtualQX4Ctrl::ShowCantSave() {
  QMessageBox::critical(this, window()->windowTitle(),
                        QString::fromStdString(LoadText(StringId::CantSaveFile)));
}

void VirtualQX4Ctrl::SetLowColourDisplay(bool low) {
  renderer.SetLowColour(low);
  renderer.DropCaches();
  PaintView();
}

// ---- layout and scrolling ----

void VirtualQX4Ctrl::LayoutView() {
  const QSize size = viewport()->size();
  layout = ViewLayout::Compute(renderer.LayoutInput(size.width(), size.height()));

  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(std::max(1, layout.scrollPage));
  bar->setRange(0, layout.MaxScrollOffset());
  bar->setValue(scrollOffset);
}

void VirtualQX4Ctrl::resizeEvent(QResizeEvent*) {
  renderer.DropCaches();
  LayoutView();
  scrollOffset = verticalScrollBar()->value();
  surface.MarkPicture();
}

void VirtualQX4Ctrl::scrollContentsBy(int, int) {
  scrollOffset = verticalScrollBar()->value();
  PaintView();
}

void VirtualQX4Ctrl::OnScrollAction(int action) {
  QScrollBar* bar = verticalScrollBar();
  switch (action) {
    case QAbstractSlider::SliderPageStepAdd:
      bar->setSliderPosition(layout.StepDown(scrollOffset));
      break;
    case QAbstractSlider::SliderPageStepSub:
      bar->setSliderPosition(layout.StepUp(scrollOffset));
      break;
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum:
      bar->setSliderPosition(scrollOffset);
      break;
    default:
      break;  // line steps are the bar's own 10 pixels; a dragged thumb counts on release
  }
}

void VirtualQX4Ctrl::SetScrollOffset(int offset) {
  QScrollBar* bar = verticalScrollBar();
  {
    const QSignalBlocker block(bar);
    bar->setValue(offset);
  }
  scrollOffset = bar->value();
  PaintView();
}

bool VirtualQX4Ctrl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == verticalScrollBar() && event->type() == QEvent::Wheel) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

void VirtualQX4Ctrl::wheelEvent(QWheelEvent* event) {
  // A tilted wheel or a touchpad's start and end carry no vertical turn: not a wheel step.
  if (event->angleDelta().y() == 0) {
    event->ignore();
    return;
  }
  event->accept();
  if (!layout.CanScroll()) return;
  SetScrollOffset(event->angleDelta().y() > 0 ? layout.StepUp(scrollOffset)
                                              : layout.StepDown(scrollOffset));
}

// ---- painting ----

void VirtualQX4Ctrl::PaintView() {
  surface.MarkPicture();
  viewport()->update();
}

void VirtualQX4Ctrl::paintEvent(QPaintEvent* event) {
  if (!surface.Flush(viewport()->size(), devicePixelRatioF(), scrollOffset, RubberBand())) return;
  // Unscaled at the surface's own ratio: one device pixel to one. In bands, as
  // Qt hands a large copy to its pool threads, a pure cost on a busy core.
  constexpr int kBandPixels = 1 << 15;
  QPainter p(viewport());
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& r : event->region()) {
    const int band = std::max(1, kBandPixels / std::max(1, r.width()));
    for (int y = r.top(); y <= r.bottom(); y += band) {
      p.setClipRect(QRect(r.left(), y, r.width(), std::min(band, r.bottom() + 1 - y)));
      p.drawImage(QPointF(0, 0), surface.Image());
    }
  }
}

void VirtualQX4Ctrl::DrawStatusBox() {
  announcer.Changed();
  if (surface.MarkStatus()) viewport()->update(ToQRect(layout.statusBox));
}

void VirtualQX4Ctrl::DrawBeamField() {
  // Drawn at the next paint: a burst of frames costs one drawing of what changed over it.
  viewport()->update(surface.MarkBeams(scrollOffset));
}

ViewSurface::Display VirtualQX4Ctrl::MeasureDisplay(int field) {
  return field == 0 ? ViewSurface::Display::Measure1 : ViewSurface::Display::Measure2;
}

void VirtualQX4Ctrl::ShowMeasureText(int field, int value) {
  const ViewSurface::Display d = MeasureDisplay(field);
  if (surface.SetDisplay(d, DigitText(value), ViewColours::MeasureDigits)) UpdateDisplay(d);
  announcer.Changed();
}

void VirtualQX4Ctrl::UpdateDisplay(ViewSurface::Display d) {
  // Drawn at the next paint: digits that change with every frame cost one drawing a paint.
  viewport()->update(ToQRect(surface.Box(d)));
}

void VirtualQX4Ctrl::InvalidateDrawing() {
  surface.MarkPicture();
  viewport()->update(0, 0, layout.drawingArea.Width(), layout.bottomStrip.top);
}

void VirtualQX4Ctrl::RepaintAll() {
  announcer.Changed();
  PaintView();
}

void VirtualQX4Ctrl::OnBeamCountChanged() {
  // Dropped first: a scroll offset clamped by the new range repaints at once.
  renderer.DropCaches();
  LayoutView();
  PaintView();
}

void VirtualQX4Ctrl::OnStateReset() {
  if (scrollOffset == 0) return;
  SetScrollOffset(0);
}

// ---- pointer ----

ViewRect VirtualQX4Ctrl::VisibleRect() const {
  return {0, scrollOffset, layout.drawingArea.Width(), scrollOffset + layout.bottomStrip.top};
}

ViewRect VirtualQX4Ctrl::VisibleColumn() const {
  return layout.teachInColumn.Intersected(VisibleRect());
}

ViewRect VirtualQX4Ctrl::VisibleField() const {
  return layout.beamField.Intersected(VisibleRect());
}

void VirtualQX4Ctrl::SetReadout(const QString& text, QRgb colour) {
  if (!surface.SetDisplay(ViewSurface::Display::Readout, text, colour)) return;
  UpdateDisplay(ViewSurface::Display::Readout);
  announcer.Changed();
}

void VirtualQX4Ctrl::EndDrag() {
  if (!dragging) return;
  viewport()->update(RubberBand());
  dragging = false;
  viewport()->setCursor(Qt::ArrowCursor);
}

bool VirtualQX4Ctrl::viewportEvent(QEvent* event) {
  // No pointer grab for the readout: leaving the window (or a popup or modal box
  // opening over it) is enough to bring it back to idle.
  if (event->type() == QEvent::Leave && !dragging) {
    SetReadout(IdleDigits(), ViewColours::ReadoutIdle);
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void VirtualQX4Ctrl::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const int x = pos.x();
  const int y = pos.y() + scrollOffset;
  const ViewRect column = VisibleColumn();
  const int bps = state.beamsPerSegment;
  // A release that never came (a modal box took it) ends the drag without marking.
  if (dragging && (event->buttons() & Qt::LeftButton) == 0) EndDrag();
  if (VisibleField().Contains(x, y) && state.sessionState == SessionState::OnLine) {
    SetReadout(DigitText(ViewLayout::BeamIndexAt(layout.beamField.bottom, y, bps) + 1),
               ViewColours::ReadoutBeamField);
  } else if (column.Contains(x, y)) {
    SetReadout(DigitText(ViewLayout::BeamIndexAt(layout.teachInColumn.bottom, y, bps) + 1),
               ViewColours::ReadoutTeachIn);
  } else {
    SetReadout(IdleDigits(), ViewColours::ReadoutIdle);
  }

  if (column.Contains(x, y)) {
    viewport()->setCursor(dragging ? Qt::SizeVerCursor : Qt::ArrowCursor);
  } else {
    viewport()->unsetCursor();
  }

  if (dragging) {
    viewport()->update(RubberBand());
    currentPoint = QPoint(x, std::max(column.top, std::min(y, column.bottom)));
    viewport()->update(RubberBand());
  }
}

void VirtualQX4Ctrl::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const QPoint areaPoint(pos.x(), pos.y() + scrollOffset);
  if (event->button() != Qt::LeftButton || !sectionEditing ||
      !VisibleColumn().Contains(areaPoint.x(), areaPoint.y())) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  // While the button is held the window system sends every move and the
  // release here; no grab of our own is needed.
  pressPoint = currentPoint = areaPoint;
  dragging = true;
  viewport()->setCursor(Qt::SizeVerCursor);
}

void VirtualQX4Ctrl::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging || event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  EndDrag();

  const int bottom = layout.teachInColumn.bottom;
  const int bps = state.beamsPerSegment;
  int a = ViewLayout::BeamIndexAt(bottom, pressPoint.y(), bps);
  int b = ViewLayout::BeamIndexAt(bottom, currentPoint.y(), bps);
  const int d = state.beamCount - 1;
  if (a > d && b > d) return;  // the whole drag lay above the curtain's last beam
  a = std::clamp(a, 0, d);
  b = std::clamp(b, 0, d);
  MarkSections(std::max(a, b), std::min(a, b), true, true);
}

QRect VirtualQX4Ctrl::RubberBand() const {
  if (!dragging) return QRect();
  const ViewRect spanned{
      std::min(pressPoint.x(), currentPoint.x()), std::min(pressPoint.y(), currentPoint.y()),
      std::max(pressPoint.x(), currentPoint.x()), std::max(pressPoint.y(), currentPoint.y())};
  const ViewRect band = spanned.Intersected(VisibleColumn()).Moved(0, -scrollOffset);
  return band.IsEmpty() ? QRect() : ToQRect(band);
}

// ---- TEACH-IN sections ----

void VirtualQX4Ctrl::MarkSections(int hi, int lo, bool redraw, bool toggle) {
  if (hi < 0) hi = state.beamCount - 1;
  if (lo < 0) lo = 0;
  for (int k = std::min(hi, kHighestArrayBeam); k >= lo; --k) {
    if (toggle) {
      device.ToggleTeachInBeam(k);
    } else {
      device.MarkTeachInBeam(k);
    }
  }
  if (!redraw) return;
  surface.MarkPicture();
  viewport()->update(ToQRect(VisibleColumn().Moved(0, -scrollOffset)));
}

void VirtualQX4Ctrl::ClearSections(bool redraw) {
  device.SetTeachInMask(BeamArray{});
  if (!redraw) return;
  surface.MarkPicture();
  viewport()->update(ToQRect(VisibleColumn().Moved(0, -scrollOffset)));
}

}  // namespace qx4
