// The picture the view's window shows, in device pixels, and what of it is
// stale. The view marks what changed and asks for the window to be painted;
// Flush, run by the paint, draws what the marks name and nothing else, so a
// burst of changes costs one drawing of each part.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QSize>
#include <QString>
#include <array>

#include "device/DeviceState.h"
#include "view/DisplayPixels.h"
#include "view/StatusShown.h"
#include "view/ViewLayout.h"

namespace qx4 {

class CurtainRenderer;

class ViewSurface {
 public:
  // The three digit displays of the bottom strip.
  enum class Display { Readout, Measure1, Measure2 };

  // Draws with `renderer` what `state` holds, where `layout` puts it; all three
  // must outlive the surface.
  ViewSurface(CurtainRenderer& renderer, const DeviceState& state, const ViewLayout& layout);

  // The whole picture is to be composed afresh: a new layout, scroll position,
  // colour depth or TEACH-IN mask. The measures are then shown as the state holds them.
  void MarkPicture();
  // The beams changed: returns the window area that changes with them.
  QRegion MarkBeams(int scrollOffset);
  // The session state may have changed: false when the status box shows it already.
  bool MarkStatus();
  // What display d is to show: false when it shows that already.
  bool SetDisplay(Display d, const QString& text, QRgb colour);
  const QString& Text(Display d) const { return Shown(d).text; }
  QRgb Colour(Display d) const { return Shown(d).colour; }
  const ViewRect& Box(Display d) const;

  // Brings the image up to date for a window of `size` (logical) at `ratio`,
  // showing the picture from `scrollOffset` on, with the dotted inverted
  // outline `band` (client rectangle; empty for none) over it. False while the
  // window is empty.
  bool Flush(QSize size, qreal ratio, int scrollOffset, const QRect& band);
  const QImage& Image() const { return image; }

 private:
  struct ShownDisplay {
    QString text;
    QRgb colour = 0;
    bool stale = false;
    DisplayPixels drawn;  // its pixels for each text and colour it has shown
  };
  ShownDisplay& Shown(Display d) { return displays[static_cast<std::size_t>(d)]; }
  const ShownDisplay& Shown(Display d) const { return displays[static_cast<std::size_t>(d)]; }
  bool Fit(QSize size, qreal ratio);
  void ComposePicture(int scrollOffset);
  void DrawDisplay(Display d);
  void XorBand(const QRect& band);

  CurtainRenderer& renderer;
  const DeviceState& state;
  const ViewLayout& layout;

  QImage image;
  QSize logicalSize;
  bool pictureStale = true;
  bool beamsStale = false;
  bool statusStale = false;
  StatusShown shownStatus;
  QRect shownBand;  // client rectangle inverted on the image; empty for none
  std::array<ShownDisplay, 3> displays;
};

}  // namespace qx4
