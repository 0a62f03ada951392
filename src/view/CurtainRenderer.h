// Draws the curtain view with QPainter: the full picture composed off screen,
// the bottom strip, and the live refreshes of the beam field (from a cached
// background), the status box and the digit displays.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QString>

#include "device/DeviceState.h"
#include "view/BeamField.h"
#include "view/DibBitmap.h"
#include "view/StatusShown.h"
#include "view/ViewFonts.h"
#include "view/ViewLayout.h"

class QPainter;

namespace qx4 {

class CurtainRenderer {
 public:
  CurtainRenderer(const DeviceState& state, int dpi);

  // Displays of 256 colours or fewer get solid backgrounds and pure colours.
  void SetLowColour(bool low) { lowColour = low; }
  void SetButtonColours(QColor face, QColor highlight, QColor shadow);
  // Off-screen images are made at this ratio so the view stays crisp.
  void SetDevicePixelRatio(qreal ratio);

  // Text extents, picture sizes and model numbers for a client of w x h.
  ViewLayoutInput LayoutInput(int w, int h) const;
  // Forgets the pictures kept for live refreshes (beam field, status box).
  void DropCaches();

  // The scrollable picture, composed off screen and copied into `surface`
  // (device pixels) from the scroll offset on; false when it could not be made.
  bool PaintDrawing(QImage& surface, const ViewLayout& l, int scrollOffset);
  // Background, frames and captions of the bottom strip, and the status box.
  void PaintStrip(QPainter& window, const ViewLayout& l);
  // The beams that changed since they were drawn, redrawn into `surface` from
  // the cached background, within the window area ChangedBeamRows gives.
  void DrawBeamField(QImage& surface, const ViewLayout& l, int scrollOffset);
  // The window area DrawBeamField would change now, drawing nothing.
  QRegion ChangedBeamRows(QImage& surface, const ViewLayout& l, int scrollOffset) const;
  // The status box of the current session state, made once per state and size.
  void DrawStatusBox(QPainter& target, const ViewLayout& l);
  // A digit display: black box, text from its top-left corner, clipped to the
  // box; a text wider than the box is narrowed to fit it.
  void DrawDisplay(QPainter& target, const QRect& box, const QString& text, QRgb colour) const;

  int BeamPitch() const { return state.Family().viewBeamPitch; }

 private:
  QImage MakeImage(int w, int h) const;
  bool LiveBeams() const;
  QRgb LineColour() const;
  void DrawBar(QPainter& p, const ViewLayout& l, const ViewRect& bar, const DibBitmap& cap,
               const DibBitmap& body, const DibBitmap& head) const;
  void DrawScale(QPainter& p, const ViewLayout& l) const;
  void DrawLabels(QPainter& p, const ViewLayout& l) const;
  void FillStripBackground(QPainter& p, const QRect& rect) const;
  QImage ComposeStatusBox(const ViewRect& box) const;

  const DeviceState& state;
  ViewFonts fonts;
  bool lowColour = false;
  qreal pixelRatio = 1.0;
  QColor buttonFace{240, 240, 240};
  QColor buttonHighlight{255, 255, 255};
  QColor buttonShadow{160, 160, 160};

  DibBitmap txCap, txBody, txHead, rxCap, rxBody, rxHead, marker;
  DibBitmap lampGrey, lampGreen, lampRed;

  BeamField beamField;  // background cached at the next full paint
  QImage statusImage;   // the status box as last composed
  StatusShown statusImageState;
};

}  // namespace qx4
