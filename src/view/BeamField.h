// The beams between the bars, drawn in device pixels from a cached background:
// a full paint draws every beam, a live refresh only the beams whose state
// changed since they were drawn. Rows are mapped to the device pixel grid one
// way for every beam, so lines keep one thickness at fractional pixel ratios.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <vector>

#include "device/DeviceState.h"
#include "view/ViewRect.h"

namespace qx4 {

class BeamField {
 public:
  // Where the field is drawn: `image` in device pixels, whose row 0 shows area
  // row `shownTop`; nothing is drawn at or below logical image row `rowLimit`.
  struct Target {
    QImage& image;
    int shownTop;
    int rowLimit;
  };

  void Drop() { background = QImage(); }
  bool HasBackground() const { return !background.isNull(); }
  // Keeps the pixels of `field` from `picture` (area coordinates at `ratio`)
  // as the background, and the marker picture scaled to the device grid.
  void TakeBackground(const QImage& picture, const ViewRect& field, qreal ratio,
                      const QImage& marker);

  // Background and every beam; the beams are drawn only when `live`.
  void DrawAll(Target t, const DeviceState& state, bool live, QRgb line);
  // Only the beams that look different from the last drawing, and of them only
  // the part that differs: within the area ChangedRows gives.
  void DrawChanged(Target t, const DeviceState& state, bool live, QRgb line);
  // The logical image area DrawChanged would change now, drawing nothing.
  QRegion ChangedRows(Target t, const DeviceState& state, bool live) const;

 private:
  struct Rows {
    int top;
    int bottom;  // exclusive, area rows
  };
  struct Columns {
    int left;
    int right;  // exclusive, device pixels
  };
  int Device(int v) const;
  // Where a dark beam's line ends and its marker begins.
  int MarkerLeft() const;
  // The device columns from area column `left` to the field's right edge.
  Columns DeviceColumns(int left) const;
  // The area column from which the beams that changed differ from their drawing.
  int ChangedLeft(bool live) const;
  // Calls each(b) for every beam that looks different from the last drawing.
  template <typename Each>
  void ForEachChanged(const DeviceState& state, bool live, Each each) const;
  // The area rows beam b can touch: its line, or its marker block.
  Rows BeamRows(const DeviceState& state, int b) const;
  void Restore(Target t, Rows rows, Columns c) const;
  // Beam b, drawn within columns c only.
  void DrawBeam(Target t, const DeviceState& state, int b, QRgb line, Columns c) const;
  void FillDeviceRows(Target t, int deviceTop, int deviceBottom, int left, int right,
                      QRgb colour) const;
  void CopyMarkerRow(Target t, int row, const std::vector<QRgb>& pixels) const;

  QImage background;  // device pixels of the field without beams
  ViewRect field;
  qreal ratio = 1.0;
  int wholeRatio = 1;               // the ratio when it has no fraction, else 0
  std::vector<QRgb> markerRows[2];  // the marker's two rows at device width

  bool drawnLive = false;
  BeamArray drawn{};
};

}  // namespace qx4
