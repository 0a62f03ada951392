/*
 * Keeps one image in step with the device state by redrawing only its stale parts. The marking
 * calls set flags and report whether, or where, the window needs painting; Flush later sizes the
 * image, composes it whole if needed, then handles beams, status box and displays. The drag
 * outline comes last because it is inverted onto finished pixels. What the image currently holds
 * is remembered in the shown status and band, so unchanged parts cost nothing.
 */
#include "view/ViewSurface.h"

#include <QPainter>

#include "view/CurtainRenderer.h"
#include "view/DigitText.h"
#include "view/ViewColours.h"
#include "view/ViewGeometry.h"

namespace qx4 {

namespace {

constexpr ViewSurface::Display kDisplays[] = {
    ViewSurface::Display::Readout, ViewSurface::Display::Measure1, ViewSurface::Display::Measure2};

// Inverts every other pixel of the outline of r (device pixels): applied twice it restores.
void XorDottedFrame(QImage& image, const QRect& r) {
  const QRect rect = r.intersected(image.rect());
  if (rect.isEmpty()) return;
  // Pixels with an even x + y are flipped, so the dots depend on position alone and a second pass
  // over the same rectangle hits the same ones. The mask leaves the top byte as it is.
  const auto invert = [&image](int x, int y) {
    if (((x + y) & 1) != 0) return;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    line[x] ^= 0x00FFFFFFu;
  };
  for (int x = rect.left(); x <= rect.right(); ++x) {
    invert(x, rect.top());
    // In a frame one row high, top and bottom coincide; inverting both would cancel out.
    if (rect.bottom() != rect.top()) invert(x, rect.bottom());
  }
  for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
    invert(rect.left(), y);
    if (rect.right() != rect.left()) invert(rect.right(), y);
  }
}

}  // namespace

ViewSurface::ViewSurface(CurtainRenderer& r, const DeviceState& s, const ViewLayout& l)
    : renderer(r), state(s), layout(l) {
  // No stale flag is needed here: the picture starts out stale, and composing it draws all three
  // displays.
  for (Display d : kDisplays) {
    Shown(d).text = IdleDigits();
    Shown(d).colour = d == Display::Readout ? ViewColours::ReadoutIdle : ViewColours::MeasureDigits;
  }
}

void ViewSurface::MarkPicture() {
  pictureStale = true;
}

QRegion ViewSurface::MarkBeams(int scrollOffset) {
  if (pictureStale) {
    // The pending composition draws the beams; the field only has to reach the screen.
    const QRect visible(0, 0, layout.drawingArea.Width(), layout.bottomStrip.top);
    return ToQRect(layout.beamField.Moved(0, -scrollOffset)).intersected(visible);
  }
  beamsStale = true;
  return renderer.ChangedBeamRows(image, layout, scrollOffset);
}

bool ViewSurface::MarkStatus() {
  // While a composition is pending the shown status is not compared, so the caller still asks for
  // the box to be painted.
  if (!pictureStale && shownStatus == StatusShown::Of(state)) return false;
  statusStale = true;
  return true;
}

bool ViewSurface::SetDisplay(Display d, const QString& text, QRgb colour) {
  ShownDisplay& shown = Shown(d);
  if (text == shown.text && colour == shown.colour) return false;
  shown.text = text;
  shown.colour = colour;
  shown.stale = true;
  return true;
}

const ViewRect& ViewSurface::Box(Display d) const {
  switch (d) {
    case Display::Readout:
      return layout.readoutDisplay;
    case Display::Measure1:
      return layout.measure1Display;
    case Display::Measure2:
      break;
  }
  return layout.measure2Display;
}

bool ViewSurface::Fit(QSize size, qreal ratio) {
  const QSize pixels(DeviceLength(size.width(), ratio), DeviceLength(size.height(), ratio));
  if (image.size() != pixels || image.devicePixelRatio() != ratio) {
    // Leaves before the old image is replaced, so it and all marks survive an empty window.
    if (pixels.isEmpty()) return false;
    image = QImage(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    renderer.SetDevicePixelRatio(ratio);
    // A new QImage has uninitialised pixels, so every part must be drawn again.
    pictureStale = true;
  }
  logicalSize = size;
  return !image.isNull();
}

bool ViewSurface::Flush(QSize size, qreal ratio, int scrollOffset, const QRect& band) {
  if (!Fit(size, ratio)) return false;
  // Goes first, as it covers the beams and status box and clears their flags.
  if (pictureStale) ComposePicture(scrollOffset);
  if (beamsStale) {
    // Within the rows that MarkBeams gave.
    renderer.DrawBeamField(image, layout, scrollOffset);
    beamsStale = false;
  }
  if (statusStale) {
    QPainter p(&image);
    renderer.DrawStatusBox(p, layout);
    shownStatus = StatusShown::Of(state);
    statusStale = false;
  }
  for (Display d : kDisplays) {
    if (Shown(d).stale) DrawDisplay(d);
  }
  // Inverting the old outline again erases it; an empty rectangle on either side is skipped, which
  // covers a drag's start and end.
  if (band != shownBand) {
    XorBand(shownBand);
    XorBand(band);
    shownBand = band;
  }
  return true;
}

void ViewSurface::ComposePicture(int scrollOffset) {
  pictureStale = false;
  beamsStale = false;
  statusStale = false;
  renderer.PaintDrawing(image, layout, scrollOffset);
  {
    // The strip around the displays: they are drawn on their own below.
    QRegion strip(QRect(QPoint(0, 0), logicalSize));
    for (Display d : kDisplays) strip -= QRegion(ToQRect(Box(d)));
    QPainter p(&image);
    p.setClipRegion(strip);
    renderer.PaintStrip(p, layout);
  }
  shownStatus = StatusShown::Of(state);
  // The measures are taken afresh from the state, while the readout keeps the text last set for
  // it.
  Shown(Display::Measure1).text = DigitText(state.measure1);
  Shown(Display::Measure2).text = DigitText(state.measure2);
  for (Display d : kDisplays) {
    Shown(d).drawn.Drop();  // the strip around them is new
    DrawDisplay(d);
  }
  shownBand = QRect();  // the picture covered it
}

void ViewSurface::DrawDisplay(Display d) {
  ShownDisplay& shown = Shown(d);
  shown.stale = false;
  const QRect box = ToQRect(Box(d));
  // A text and colour already kept for this box are copied back without opening a painter.
  if (shown.drawn.Restore(image, box, shown.text, shown.colour)) return;
  {
    QPainter p(&image);
    renderer.DrawDisplay(p, box, shown.text, shown.colour);
  }
  shown.drawn.Keep(image, box, shown.text, shown.colour);
}

void ViewSurface::XorBand(const QRect& band) {
  if (band.isEmpty()) return;
  // The band is in logical client coordinates, but the inversion addresses raw pixels: at ratio 2,
  // x = 10 becomes 20.
  XorDottedFrame(image, Scaled(band, image.devicePixelRatio()));
}

}  // namespace qx4
