/*
 * Composes the curtain view from the device state and a ViewLayout. LayoutInput measures texts and
 * pictures for that layout, and the painting methods take the result. PaintDrawing builds the
 * whole scrollable picture off screen, hands the beam field its background on the first pass after
 * DropCaches, and copies the rows in sight to the surface. DrawBeamField then redraws changed
 * beams against that background, so a full paint has to come first. The status box is kept as an
 * image and remade when its pixel size or shown state changes; colours are not part of that check,
 * so new ones show there after DropCaches.
 */
#include "view/CurtainRenderer.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "device/StringTable.h"
#include "view/DigitText.h"
#include "view/ViewColours.h"
#include "view/ViewDrawing.h"
#include "view/ViewGeometry.h"
#include "view/ViewResources.h"

namespace qx4 {

namespace {

constexpr char kTitle[] = "Korvex QX4 series";
constexpr char kTransmitter[] = "TRANSMITTER";
constexpr char kReceiver[] = "RECEIVER";
constexpr char kTeachIn[] = "TEACH-IN";

// The extent of `text` formatted into an empty rectangle.
ViewSize Extent(const QFont& font, const QString& text, int flags) {
  const QRect r = QFontMetrics(font).boundingRect(QRect(), flags, text);
  return {r.width(), r.height()};
}

// A caption of the picture in the selected language; the program marks the
// four for translation under this context.
QString Caption(const char* text) {
  return QCoreApplication::translate("CurtainRenderer", text);
}

QString Text(int id) {
  return QString::fromStdString(LoadText(id));
}

void LoadPicture(DibBitmap& b, const char* name) {
  b.Load(PicturePath(name));
}

}  // namespace

// The state is held by reference and must outlive the renderer. EnsureViewResources runs before
// the loads because the pictures are read from resource paths.
CurtainRenderer::CurtainRenderer(const DeviceState& s, int dpi) : state(s), fonts(dpi) {
  EnsureViewResources();
  LoadPicture(txCap, "tx_cap");
  LoadPicture(txBody, "tx_body");
  LoadPicture(txHead, "tx_head");
  LoadPicture(rxCap, "rx_cap");
  LoadPicture(rxBody, "rx_body");
  LoadPicture(rxHead, "rx_head");
  LoadPicture(marker, "marker");
  LoadPicture(lampGrey, "lamp_grey");
  LoadPicture(lampGreen, "lamp_green");
  LoadPicture(lampRed, "lamp_red");
}

void CurtainRenderer::SetButtonColours(QColor face, QColor highlight, QColor shadow) {
  buttonFace = face;
  buttonHighlight = highlight;
  buttonShadow = shadow;
}

void CurtainRenderer::SetDevicePixelRatio(qreal ratio) {
  // An unchanged ratio keeps the caches; a new one must drop them, as their pixels were made for
  // the old device grid.
  if (ratio == pixelRatio) return;
  pixelRatio = ratio;
  DropCaches();
}

ViewLayoutInput CurtainRenderer::LayoutInput(int w, int h) const {
  ViewLayoutInput in;
  in.clientWidth = w;
  in.clientHeight = h;
  in.title = Extent(fonts.title, Caption(kTitle), Qt::TextSingleLine);
  in.txLabel = Extent(fonts.label, Caption(kTransmitter), Qt::TextSingleLine);
  in.rxLabel = Extent(fonts.label, Caption(kReceiver), Qt::TextSingleLine);
  in.tiLabel = Extent(fonts.label, Caption(kTeachIn), Qt::TextSingleLine);
  in.digits = Extent(fonts.digits, IdleDigits(), Qt::TextSingleLine);
  // Flags of 0 let a line break in the text add to the height, matching PaintStrip, which draws
  // these two captions without TextSingleLine.
  in.measure1Caption = Extent(fonts.caption, Text(StringId::Measure1), 0);
  in.measure2Caption = Extent(fonts.caption, Text(StringId::Measure2), 0);
  // A picture that failed to load keeps its designed size in the layout.
  if (txCap.IsLoaded()) {
    in.capW = txCap.Size().width();
    in.capH = txCap.Size().height();
  }
  if (txBody.IsLoaded()) in.bodyH = txBody.Size().height();
  if (txHead.IsLoaded()) in.headH = txHead.Size().height();
  if (marker.IsLoaded()) in.markW = marker.Size().width();
  in.beamCount = state.beamCount;
  in.beamsPerSegment = state.beamsPerSegment;
  in.maxSegments = state.maxSegments;
  in.spanBeams = state.spanBeams;
  return in;
}

void CurtainRenderer::DropCaches() {
  beamField.Drop();
  statusImage = QImage();
}

bool CurtainRenderer::LiveBeams() const {
  // Being on line is not enough: a message with measures only carries no beams, so the beam bits
  // would be stale.
  return state.sessionState == SessionState::OnLine && state.streaming && state.beamDataValid;
}

QRgb CurtainRenderer::LineColour() const {
  // The colour is written straight into Format_RGB32 pixels, whose top byte has to be 0xFF.
  return (lowColour ? ViewColours::BeamLineLow : ViewColours::BeamLine) | 0xFF000000u;
}

QImage CurtainRenderer::MakeImage(int w, int h) const {
  if (w <= 0 || h <= 0) return QImage();
  // Rounds to whole device pixels: a width of 101 at ratio 1.5 gives 152. The new pixels are
  // uninitialised, so callers fill the whole image before using it.
  QImage image(Scaled(QRect(0, 0, w, h), pixelRatio).size(), QImage::Format_RGB32);
  image.setDevicePixelRatio(pixelRatio);
  return image;
}

bool CurtainRenderer::PaintDrawing(QImage& surface, const ViewLayout& l, int scrollOffset) {
  const ViewRect& area = l.drawingArea;
  QImage picture = MakeImage(area.Width(), area.Height());
  if (picture.isNull()) return false;
  {
    QPainter p(&picture);
    const QRect areaRect = ToQRect(area);
    if (lowColour) {
      p.fillRect(areaRect, QColor(ViewColours::AreaTop));
    } else {
      FillVerticalGradient(p, areaRect, QColor(ViewColours::AreaTop),
                           QColor(ViewColours::AreaBottom));
    }
    p.fillRect(ToQRect(l.teachInColumn), QColor(ViewColours::TeachInFill));
    DrawBar(p, l, l.transmitterBar, txCap, txBody, txHead);
    DrawBar(p, l, l.receiverBar, rxCap, rxBody, rxHead);

    p.end();  // the beams are written pixel by pixel on the device grid
    // The order matters: the bars are already in the picture, the beams are not. Taken after
    // DrawAll, the background would contain beams, and restoring it could no longer erase them.
    if (!beamField.HasBackground() && !l.beamField.IsEmpty()) {
      // Holds the background and the 4 columns of the transmitter under the field.
      beamField.TakeBackground(picture, l.beamField, pixelRatio, marker.Image());
    }
    // The picture is not scrolled, so the offset is 0 and the limit its full height; DrawBeamField
    // passes the real offset and the top of the strip.
    beamField.DrawAll({picture, 0, area.Height()}, state, LiveBeams(), LineColour());
    // begin() resets pen and font, so each drawing step below sets its own. Scale and labels are
    // also kept out of the cached background this way.
    p.begin(&picture);
    DrawScale(p, l);

    p.setPen(QColor(ViewColours::Ink));
    p.setFont(fonts.title);
    p.drawText(ToQRect(l.title), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               Caption(kTitle));
    DrawLabels(p, l);
  }
  // Row for row in device pixels: a scaled copy would blur or drop rows at fractional ratios.
  const int from = DeviceLength(scrollOffset, pixelRatio);
  // Stops at the strip, the end of the surface or the end of the picture, whichever comes first.
  // At ratio 1.5, offset 101 gives from = 152; a picture of 900 rows has 748 left, and a strip at
  // 400 limits the copy to 600. A negative result copies nothing.
  const int rows = std::min(
      {DeviceLength(l.bottomStrip.top, pixelRatio), surface.height(), picture.height() - from});
  // Four bytes per pixel, so the surface must be a 32-bit image too.
  const auto bytes =
      static_cast<std::size_t>(std::min(surface.width(), picture.width())) * sizeof(QRgb);
  for (int y = 0; y < rows; ++y) {
    std::memcpy(surface.scanLine(y), picture.constScanLine(from + y), bytes);
  }
  return true;
}

void CurtainRenderer::DrawBar(QPainter& p, const ViewLayout& l, const ViewRect& bar,
                              const DibBitmap& cap, const DibBitmap& body,
                              const DibBitmap& head) const {
  const int n = state.beamCount / state.beamsPerSegment;
  if (n <= 0) return;
  // The n segments share the field's height. With 480 rows and n = 4 the pitch is 120: bodies go
  // at 0, 120 and 240, the head at 360. With n = 1 there is only the head below the cap.
  const int pitch = l.beamField.Height() / n;
  cap.DrawKeyed(p, bar.left, bar.top, ViewColours::Key);
  for (int k = 0; k < n - 1; ++k) body.DrawOpaque(p, bar.left, l.beamField.top + k * pitch);
  head.DrawKeyed(p, bar.left, l.beamField.top + (n - 1) * pitch, ViewColours::Key);
}

void CurtainRenderer::DrawBeamField(QImage& surface, const ViewLayout& l, int scrollOffset) {
  // The surface, offset and limit are the same as in ChangedBeamRows, so the area announced and
  // the area drawn agree.
  beamField.DrawChanged({surface, scrollOffset, l.bottomStrip.top}, state, LiveBeams(),
                        LineColour());
}

QRegion CurtainRenderer::ChangedBeamRows(QImage& surface, const ViewLayout& l,
                                         int scrollOffset) const {
  return beamField.ChangedRows({surface, scrollOffset, l.bottomStrip.top}, state, LiveBeams());
}

void CurtainRenderer::DrawScale(QPainter& p, const ViewLayout& l) const {
  const ViewRect& col = l.teachInColumn;
  const QColor ink(ViewColours::Ink);
  p.fillRect(QRect(col.left - 2, col.top, 1, col.Height()), ink);

  const int s = BeamPitch();
  const int a = state.Family().viewRowShift;
  const int N = state.spanBeams;
  const ViewSize numberSize = Extent(fonts.label, IdleDigits(), Qt::TextSingleLine);
  // Starts centred on col.bottom + a, the row of i = 0 when the column is N pitches high. It moves
  // up one pitch on every pass, numbered or not, to keep level with t.
  QRect number(col.left - 10 - numberSize.width, col.bottom + a - numberSize.height / 2,
               numberSize.width, numberSize.height);
  p.setFont(fonts.label);
  p.setPen(ink);
  for (int i = 0; i <= N; ++i) {
    // Beams count upwards from the bottom, so i = 0 has the lowest block. With top 50, s = 4, N =
    // 16 and a = 1, i = 1 gives yb = 106 and t = 111. That is one row below the block top of index
    // 0 (110): tick i belongs to beam number i, whose mask index is i - 1.
    const int yb = col.top + s * (N - i - 1);
    const int t = yb + a + s;
    // A span of 24 gets numbers at 1, 10 and 20 and short ticks between. Both tick lengths end on
    // the axis line at col.left - 2.
    if (i == 1 || (i != 0 && i % 10 == 0)) {
      p.fillRect(QRect(col.left - 9, t, 8, 1), ink);
      p.drawText(number, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                 QString::number(i));
    } else if (i != 0) {
      p.fillRect(QRect(col.left - 5, t, 4, 1), ink);
    }
    number.translate(0, -s);
    // The pass i = N exists for its tick alone; there is no beam with that index.
    if (i < N && state.IsBeamSet(i, state.teachInMask)) {
      marker.DrawOpaque(p, col.left, yb);
      // A block taller than two rows is filled on every other row.
      for (int dy = 1; dy < s - 1; dy += 2) marker.DrawOpaque(p, col.left, yb + dy);
    }
  }
}

void CurtainRenderer::DrawLabels(QPainter& p, const ViewLayout& l) const {
  const std::pair<const ViewRect*, const char*> labels[] = {{&l.transmitterLabel, kTransmitter},
                                                            {&l.receiverLabel, kReceiver},
                                                            {&l.teachInLabel, kTeachIn}};
  p.setFont(fonts.label);
  p.setPen(QColor(lowColour ? ViewColours::BarLabelLow : ViewColours::BarLabel));
  for (const auto& [rect, text] : labels) {
    const QRect r = ToQRect(*rect);
    if (!lowColour) {
      FillVerticalGradient(p, r.adjusted(-2, -1, 2, 1), QColor(ViewColours::BarLabelTop),
                           QColor(ViewColours::BarLabelBottom));
    }
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Caption(text));
  }
}

void CurtainRenderer::FillStripBackground(QPainter& p, const QRect& rect) const {
  if (lowColour) {
    p.fillRect(rect, buttonFace);
  } else {
    // The gradient spans the rectangle it is given, so the status box gets a full one of its own.
    // The default face of 240 runs from 255 (264 clamped) towards 216.
    FillVerticalGradient(p, rect, ShadeColour(buttonFace, 10), ShadeColour(buttonFace, -10));
  }
}

void CurtainRenderer::PaintStrip(QPainter& window, const ViewLayout& l) {
  // This also covers the insides of the measure and readout boxes, so the digit displays have to
  // be drawn again afterwards.
  FillStripBackground(window, ToQRect(l.bottomStrip));
  for (const ViewRect* box : {&l.measureBox1, &l.measureBox2, &l.readoutBox}) {
    DrawRaisedFrame(window, ToQRect(*box), buttonHighlight, buttonShadow);
  }
  window.setFont(fonts.caption);
  window.setPen(QColor(ViewColours::Ink));
  window.drawText(ToQRect(l.measureLabel1), Qt::AlignLeft | Qt::AlignTop, Text(StringId::Measure1));
  window.drawText(ToQRect(l.measureLabel2), Qt::AlignLeft | Qt::AlignTop, Text(StringId::Measure2));
  DrawStatusBox(window, l);
}

void CurtainRenderer::DrawStatusBox(QPainter& target, const ViewLayout& l) {
  const ViewRect& box = l.statusBox;
  const QSize pixels = Scaled(QRect(0, 0, box.Width(), box.Height()), pixelRatio).size();
  // Compared in device pixels, so a new layout size is noticed. If composing fails the image stays
  // null and the next call tries again.
  if (statusImage.isNull() || statusImage.size() != pixels ||
      statusImageState != StatusShown::Of(state)) {
    statusImage = ComposeStatusBox(box);
    statusImageState = StatusShown::Of(state);
  }
  if (statusImage.isNull()) return;
  target.drawImage(QRect(box.left, box.top, box.Width(), box.Height()), statusImage);
}

QImage CurtainRenderer::ComposeStatusBox(const ViewRect& box) const {
  QImage image = MakeImage(box.Width(), box.Height());
  if (image.isNull()) return image;
  {
    QPainter p(&image);
    const QRect local(0, 0, box.Width(), box.Height());
    FillStripBackground(p, local);
    DrawRaisedFrame(p, local, buttonHighlight, buttonShadow);

    // Later checks override earlier ones. Silence changes text and lamp, but only on line; a lost
    // link changes the text alone, so on line, silent and lost gives ConnectionLost with the grey
    // lamp. Any further state read here must also go into StatusShown, or the cached box would not
    // follow it.
    int textId = StringId::OffLine;
    const DibBitmap* lamp = &lampGrey;
    if (state.sessionState == SessionState::OnLine) {
      textId = StringId::OnLine;
      lamp = &lampGreen;
    } else if (state.sessionState == SessionState::Configuring) {
      textId = StringId::Configuring;
      lamp = &lampRed;
    }
    if (state.sessionState == SessionState::OnLine && state.silent) {
      // Still connected, but nothing comes: not the green lamp of a live curtain.
      textId = StringId::CurtainSilent;
      lamp = &lampGrey;
    }
    if (state.linkLost) textId = StringId::ConnectionLost;
    p.setFont(fonts.caption);
    p.setPen(QColor(ViewColours::Ink));
    p.drawText(local.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               Text(textId));
    lamp->DrawKeyed(p, box.Width() - 25, (box.Height() - 15) / 2, ViewColours::Key);
  }
  return image;
}

void CurtainRenderer::DrawDisplay(QPainter& target, const QRect& box, const QString& text,
                                  QRgb colour) const {
  target.save();
  // Set before the scaling below, so the clip stays at the box's true size; intersecting keeps the
  // caller's clip in force.
  target.setClipRect(box, Qt::IntersectClip);
  target.fillRect(box, QColor(ViewColours::DisplayBackground));
  target.setFont(fonts.digits);
  target.setPen(QColor(colour));
  // The box holds three digits; a measure of four or more is narrowed, not cut.
  const int width = QFontMetrics(fonts.digits).horizontalAdvance(text);
  QRect textRect = box;
  if (width > box.width()) {
    // Moving the origin to the box's left edge first keeps that edge fixed under the scaling,
    // which is why textRect starts at 0. A text 50 wide in a box of 40 is scaled by 0.8; heights
    // are untouched, so box.top() still holds.
    target.translate(box.left(), 0);
    target.scale(static_cast<qreal>(box.width()) / width, 1.0);
    textRect = QRect(0, box.top(), width, box.height());
  }
  target.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  target.restore();
}

}  // namespace qx4
