#include "view/VirtualQX4Ctrl.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "device/CVirtualQX4.h"
#include "device/StringTable.h"
#include "view/ViewColours.h"

namespace qx4 {

namespace {

// Beyond this index no beam bit of either family lies inside the 48-byte array.
constexpr int kHighestArrayBeam = kBeamArrayBytes * 8 - 1;

QRect ToQRect(const ViewRect& r) {
  return QRect(r.left, r.top, r.Width(), r.Height());
}

QString BeamNumberText(int number) {
  return QString::asprintf("%.3d", number);
}

int DeviceLength(int v, qreal ratio) {
  return static_cast<int>(std::lround(v * ratio));
}

// Inverts every other pixel of the outline of r (device pixels): applied twice it restores.
void XorDottedFrame(QImage& image, const QRect& r) {
  const QRect rect = r.intersected(image.rect());
  if (rect.isEmpty()) return;
  const auto invert = [&image](int x, int y) {
    if (((x + y) & 1) != 0) return;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    line[x] ^= 0x00FFFFFFu;
  };
  for (int x = rect.left(); x <= rect.right(); ++x) {
    invert(x, rect.top());
    if (rect.bottom() != rect.top()) invert(x, rect.bottom());
  }
  for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
    invert(rect.left(), y);
    if (rect.right() != rect.left()) invert(rect.right(), y);
  }
}

}  // namespace

VirtualQX4Ctrl::VirtualQX4Ctrl(CVirtualQX4& d, QWidget* parent)
    : QAbstractScrollArea(parent),
      device(d),
      state(d.State()),
      renderer(state, logicalDpiY()),
      readoutColour(ViewColours::ReadoutIdle),
      savePictureAction(new QAction(tr("Save picture..."), this)),
      recordAction(new QAction(tr("Record live data..."), this)),
      scanHistoryAction(new QAction(tr("Scan history..."), this)) {
  setObjectName(QStringLiteral("VirtualQX4Ctrl"));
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

  const QScreen* display = screen();
  renderer.SetLowColour(display != nullptr && display->depth() <= 8);
  const QPalette& pal = palette();
  renderer.SetButtonColours(pal.color(QPalette::Button), pal.color(QPalette::Light),
                            pal.color(QPalette::Dark));
  LayoutView();
  // Attached for as long as it lives, so the device never draws into a view that ended.
  device.AttachView(this);
}

VirtualQX4Ctrl::~VirtualQX4Ctrl() {
  device.DetachView(this);
}

// ---- context menu ----

bool VirtualQX4Ctrl::SavePicture(const QString& path) {
  if (needsFullPaint) ComposeView();
  if (surface.isNull()) return false;
  // Through a temporary file: a failed write leaves an older picture of that name whole.
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && surface.save(&file, "PNG") && file.commit();
}

bool VirtualQX4Ctrl::StartRecording(const QString& path) {
  if (!recorder.Start(path)) return false;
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
  needsFullPaint = true;
  viewport()->update();
}

// ---- layout and scrolling ----

void VirtualQX4Ctrl::LayoutView() {
  const QSize size = viewport()->size();
  layout = ViewLayout::Compute(renderer.LayoutInput(size.width(), size.height()));

  clipRegion = QRegion(0, 0, size.width(), size.height());
  for (const ViewRect* d :
       {&layout.readoutDisplay, &layout.measure1Display, &layout.measure2Display}) {
    clipRegion -= QRegion(ToQRect(*d));
  }

  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(std::max(1, layout.scrollPage));
  bar->setRange(0, layout.MaxScrollOffset());
  bar->setValue(scrollOffset);
}

void VirtualQX4Ctrl::resizeEvent(QResizeEvent*) {
  renderer.DropCaches();
  LayoutView();
  scrollOffset = verticalScrollBar()->value();
  needsFullPaint = true;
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

bool VirtualQX4Ctrl::EnsureSurface() {
  const qreal ratio = devicePixelRatioF();
  const QSize size = viewport()->size();
  const QSize pixels(DeviceLength(size.width(), ratio), DeviceLength(size.height(), ratio));
  if (surface.size() != pixels || surface.devicePixelRatio() != ratio) {
    if (pixels.isEmpty()) return false;
    surface = QImage(pixels, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    renderer.SetDevicePixelRatio(ratio);
    needsFullPaint = true;
  }
  return !surface.isNull();
}

void VirtualQX4Ctrl::PaintView() {
  ComposeView();
  viewport()->update();
}

void VirtualQX4Ctrl::ComposeView() {
  if (!EnsureSurface()) return;
  needsFullPaint = false;
  beamFieldStale = false;
  renderer.PaintDrawing(surface, layout, scrollOffset);
  {
    QPainter p(&surface);
    p.setClipRegion(clipRegion);
    renderer.PaintStrip(p, layout);
  }
  shownStatus = state.sessionState;
  for (DisplayPixels& drawn : displayPixels) drawn.Drop();  // the strip around them is new
  measureText[0] = BeamNumberText(state.measure1);
  measureText[1] = BeamNumberText(state.measure2);
  for (int which = 0; which < 3; ++which) DrawDisplayBox(which);
  // The picture covered any outline of a drag in progress: draw it afresh.
  bandShown = false;
  if (dragging) XorRubberBand();
}

void VirtualQX4Ctrl::paintEvent(QPaintEvent* event) {
  if (!EnsureSurface()) return;
  if (needsFullPaint) ComposeView();
  if (beamFieldStale) {
    // Within the rows that DrawBeamField asked to be shown.
    renderer.DrawBeamField(surface, layout, scrollOffset);
    beamFieldStale = false;
  }
  for (int which = 0; which < 3; ++which) {
    if (displayStale[which]) DrawDisplayBox(which);
  }
  // Unscaled at the surface's own ratio: one device pixel to one. In bands, as
  // Qt hands a large copy to its pool threads, a pure cost on a busy core.
  constexpr int kBandPixels = 1 << 15;
  QPainter p(viewport());
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& r : event->region()) {
    const int band = std::max(1, kBandPixels / std::max(1, r.width()));
    for (int y = r.top(); y <= r.bottom(); y += band) {
      p.setClipRect(QRect(r.left(), y, r.width(), std::min(band, r.bottom() + 1 - y)));
      p.drawImage(QPointF(0, 0), surface);
    }
  }
}

void VirtualQX4Ctrl::DrawStatusBox() {
  if (!needsFullPaint && shownStatus == state.sessionState) return;
  if (!needsFullPaint && EnsureSurface()) {
    QPainter p(&surface);
    renderer.DrawStatusBox(p, layout);
    shownStatus = state.sessionState;
  }
  viewport()->update(ToQRect(layout.statusBox));
}

void VirtualQX4Ctrl::DrawBeamField() {
  if (!EnsureSurface()) return;
  if (needsFullPaint) {
    // The pending full paint draws the beams; the field only has to reach the screen.
    const QRect visible(0, 0, layout.drawingArea.Width(), layout.bottomStrip.top);
    viewport()->update(ToQRect(layout.beamField.Moved(0, -scrollOffset)).intersected(visible));
    return;
  }
  // Drawn at the next paint: a burst of frames costs one drawing of what changed over it.
  viewport()->update(renderer.ChangedBeamRows(surface, layout, scrollOffset));
  beamFieldStale = true;
}

void VirtualQX4Ctrl::ShowMeasureText(int field, int value) {
  measureText[field == 0 ? 0 : 1] = BeamNumberText(value);
  RefreshDisplay(field == 0 ? 1 : 2);
}

void VirtualQX4Ctrl::RefreshDisplay(int which) {
  // Drawn at the next paint: digits that change with every frame cost one drawing a paint.
  displayStale[which] = true;
  viewport()->update(ToQRect(DisplayBox(which)));
}

const ViewRect& VirtualQX4Ctrl::DisplayBox(int which) const {
  if (which == 0) return layout.readoutDisplay;
  return which == 1 ? layout.measure1Display : layout.measure2Display;
}

void VirtualQX4Ctrl::DrawDisplayBox(int which) {
  if (!EnsureSurface()) return;
  displayStale[which] = false;
  const QString& text = which == 0 ? readoutText : measureText[which - 1];
  const QRgb colour = which == 0 ? readoutColour : ViewColours::MeasureDigits;
  const QRect box = ToQRect(DisplayBox(which));
  DisplayPixels& drawn = displayPixels[which];
  if (drawn.Restore(surface, box, text, colour)) return;
  {
    QPainter p(&surface);
    renderer.DrawDisplay(p, box, text, colour);
  }
  drawn.Keep(surface, box, text, colour);
}

void VirtualQX4Ctrl::InvalidateDrawing() {
  needsFullPaint = true;
  viewport()->update(0, 0, layout.drawingArea.Width(), layout.bottomStrip.top);
}

void VirtualQX4Ctrl::RepaintAll() {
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
  if (text == readoutText && colour == readoutColour) return;
  readoutText = text;
  readoutColour = colour;
  RefreshDisplay(0);
}

void VirtualQX4Ctrl::EndDrag() {
  if (!dragging) return;
  dragging = false;
  viewport()->setCursor(Qt::ArrowCursor);
  if (bandShown) viewport()->update(XorRubberBand());
}

bool VirtualQX4Ctrl::viewportEvent(QEvent* event) {
  // No pointer grab for the readout: leaving the window (or a popup or modal box
  // opening over it) is enough to bring it back to idle.
  if (event->type() == QEvent::Leave && !dragging) {
    SetReadout(QStringLiteral("000"), ViewColours::ReadoutIdle);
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
    SetReadout(BeamNumberText(ViewLayout::BeamIndexAt(layout.beamField.bottom, y, bps) + 1),
               ViewColours::ReadoutBeamField);
  } else if (column.Contains(x, y)) {
    SetReadout(BeamNumberText(ViewLayout::BeamIndexAt(layout.teachInColumn.bottom, y, bps) + 1),
               ViewColours::ReadoutTeachIn);
  } else {
    SetReadout(QStringLiteral("000"), ViewColours::ReadoutIdle);
  }

  if (column.Contains(x, y)) {
    viewport()->setCursor(dragging ? Qt::SizeVerCursor : Qt::ArrowCursor);
  } else {
    viewport()->unsetCursor();
  }

  if (dragging) {
    if (bandShown) viewport()->update(XorRubberBand());
    currentPoint = QPoint(x, std::max(column.top, std::min(y, column.bottom)));
    viewport()->update(XorRubberBand());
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

QRect VirtualQX4Ctrl::XorRubberBand() {
  const ViewRect spanned{
      std::min(pressPoint.x(), currentPoint.x()), std::min(pressPoint.y(), currentPoint.y()),
      std::max(pressPoint.x(), currentPoint.x()), std::max(pressPoint.y(), currentPoint.y())};
  const ViewRect band = spanned.Intersected(VisibleColumn()).Moved(0, -scrollOffset);
  bandShown = !bandShown;
  if (band.IsEmpty() || surface.isNull()) return QRect();
  const qreal ratio = surface.devicePixelRatio();
  XorDottedFrame(
      surface,
      QRect(QPoint(DeviceLength(band.left, ratio), DeviceLength(band.top, ratio)),
            QPoint(DeviceLength(band.right, ratio) - 1, DeviceLength(band.bottom, ratio) - 1)));
  return ToQRect(band);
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
  needsFullPaint = true;
  viewport()->update(ToQRect(VisibleColumn().Moved(0, -scrollOffset)));
}

void VirtualQX4Ctrl::ClearSections(bool redraw) {
  device.SetTeachInMask(BeamArray{});
  if (!redraw) return;
  needsFullPaint = true;
  viewport()->update(ToQRect(VisibleColumn().Moved(0, -scrollOffset)));
}

}  // namespace qx4
