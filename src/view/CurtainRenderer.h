// Draws the curtain view with QPainter: the full picture composed off screen,
// the bottom strip, and the live refreshes of the beam field (from a cached
// background), the status box and the digit displays.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

#include "device/DeviceState.h"
#include "view/DibBitmap.h"
#include "view/ViewFonts.h"
#include "view/ViewLayout.h"

class QPainter;

namespace qx4 {

class CurtainRenderer {
 public:
  CurtainRenderer(DeviceState& state, int dpi);

  // Displays of 256 colours or fewer get solid backgrounds and pure colours.
  void SetLowColour(bool low) { lowColour = low; }
  bool LowColour() const { return lowColour; }
  void SetButtonColours(QColor face, QColor highlight, QColor shadow);
  // Off-screen images are made at this ratio so the view stays crisp.
  void SetDevicePixelRatio(qreal ratio);

  // Text extents, picture sizes and model numbers for a client of w x h.
  ViewLayoutInput LayoutInput(int w, int h) const;
  void DropBeamFieldCache();

  // The scrollable picture, composed off screen and copied to `window` at the
  // scroll offset; false when the picture could not be made.
  bool PaintDrawing(QPainter& window, const ViewLayout& l, int scrollOffset);
  // Background, frames and captions of the bottom strip, and the status box.
  void PaintStrip(QPainter& window, const ViewLayout& l);
  // The beam field placed at `at` in `target`, limited to `limit`; also finds
  // the top and bottom dark beams. Draws nothing before the background is cached.
  void DrawBeamField(QPainter& target, const ViewLayout& l, QPoint at, const QRect& limit);
  void DrawStatusBox(QPainter& target, const ViewLayout& l);
  // A digit display: black box, text from its top-left corner, clipped to the box.
  void DrawDisplay(QPainter& target, const QRect& box, const QString& text, QRgb colour) const;

  const ViewFonts& Fonts() const { return fonts; }
  // Rows per beam: 2 for 21 beams a segment, 7 for 6.
  int BeamPitch() const { return state.beamsPerSegment == 6 ? 7 : 2; }

 private:
  QImage MakeImage(int w, int h) const;
  void DrawBar(QPainter& p, const ViewLayout& l, const ViewRect& bar, const DibBitmap& cap,
               const DibBitmap& body, const DibBitmap& head) const;
  void DrawScale(QPainter& p, const ViewLayout& l) const;
  void DrawLabels(QPainter& p, const ViewLayout& l) const;
  void FillStripBackground(QPainter& p, const QRect& rect) const;

  DeviceState& state;
  ViewFonts fonts;
  bool lowColour = false;
  qreal pixelRatio = 1.0;
  QColor buttonFace{240, 240, 240};
  QColor buttonHighlight{255, 255, 255};
  QColor buttonShadow{160, 160, 160};

  DibBitmap txCap, txBody, txHead, rxCap, rxBody, rxHead, marker;
  DibBitmap lampGrey, lampGreen, lampRed;

  QImage beamFieldCache;  // background under the beams, empty until the next full paint
  QImage beamFieldWork;   // reused for every live refresh
};

}  // namespace qx4
