#include "view/ViewLayout.h"

#include <algorithm>

namespace qx4 {

namespace {

constexpr int kScrollStep = 10;

ViewRect RectAt(int x, int y, ViewSize s) {
  return {x, y, x + s.width, y + s.height};
}

// A label of size s centred under `above`, `gap` pixels below it.
ViewRect LabelUnder(const ViewRect& above, ViewSize s, int gap) {
  return RectAt(above.left + above.Width() / 2 - s.width / 2, above.bottom + gap, s);
}

}  // namespace

ViewLayout ViewLayout::Compute(const ViewLayoutInput& in) {
  ViewLayout l;
  const int W = in.clientWidth;
  const int Hc = in.clientHeight;

  // 1. Strip size: digits and caption side by side, grown by 4 on every side.
  const int mw = std::max(in.measure1Caption.width, in.measure2Caption.width);
  const int mh = std::max(in.measure1Caption.height, in.measure2Caption.height);
  const int dw = in.digits.width;
  const int dh = in.digits.height;
  const int boxW = dw + mw + 12;
  const int stripH = std::max(mh, dh) + 8;

  // 2. Drawing area and bottom strip.
  l.drawingArea = {0, 0, W, Hc - stripH};
  l.bottomStrip = {0, Hc - stripH, W, Hc};
  const int AH = l.drawingArea.Height();

  // 3. Bars laid out for maxSegments; the receiver's offset adds a whole cap width.
  const int N = in.maxSegments;
  const int xT = (W - 2 * in.capW) / 4 + in.capW / 2;
  const int xR = 3 * (W - 2 * in.capW) / 4 + in.capW;
  const int yT = AH - (N - 1) * in.bodyH - in.headH - in.capH - 20;
  const int barBottom = yT + in.headH + (N - 1) * in.bodyH + in.capH;
  l.transmitterBar = {xT, yT, xT + in.capW, barBottom};
  l.receiverBar = {xR, yT, xR + in.capW, barBottom};
  l.beamField = {xT + in.capW - 4, yT + in.capH, xR, yT + N * in.bodyH + in.capH};
  l.teachInColumn = {xT - in.markW - 25, yT + in.capH, xT - 25, yT + N * in.bodyH + in.capH};
  const CurtainFamily& family = FamilyWithBeamsPerSegment(in.beamsPerSegment);
  l.teachInColumn = l.teachInColumn.Moved(0, -family.viewRowShift);

  // 4./5. Cut to the curtain, bottom-aligned with the same pixel scale.
  if (N > 0 && in.beamsPerSegment > 0) {
    const int p = l.beamField.Height() / N;
    const int cut = p * (N - in.beamCount / in.beamsPerSegment);
    l.transmitterBar.top += cut;
    l.receiverBar.top += cut;
    l.beamField.top += cut;
    l.teachInColumn.top += (l.teachInColumn.Height() / N) * (N - in.spanBeams / in.beamsPerSegment);
  }

  // 6. Labels.
  l.title = RectAt((W - in.title.width) / 2, 5, in.title);
  l.transmitterLabel = LabelUnder(l.transmitterBar, in.txLabel, 2);
  l.receiverLabel = LabelUnder(l.receiverBar, in.rxLabel, 2);
  l.teachInLabel = LabelUnder(l.teachInColumn, in.tiLabel, 5);

  // 7. Bottom strip boxes.
  const int stripTop = l.bottomStrip.top;
  l.measureBox1 = {0, stripTop, boxW, Hc};
  l.measureBox2 = l.measureBox1.Moved(boxW, 0);
  l.readoutBox = {2 * boxW, stripTop, 2 * boxW + dw + 8, Hc};
  l.statusBox = {l.readoutBox.right, stripTop, W, Hc};

  // 8. Digit displays and measure captions, vertically centred in their boxes.
  const auto display = [&](const ViewRect& box) {
    return RectAt(box.left + 4, box.top + (box.Height() - dh) / 2, in.digits);
  };
  l.readoutDisplay = display(l.readoutBox);
  l.measure1Display = display(l.measureBox1);
  l.measure2Display = display(l.measureBox2);
  l.measureLabel1 =
      RectAt(l.measureBox1.left + dw + 8,
             l.measureBox1.top + (l.measureBox1.Height() - in.measure1Caption.height) / 2,
             in.measure1Caption);
  l.measureLabel2 =
      RectAt(l.measureBox2.left + dw + 8,
             l.measureBox2.top + (l.measureBox2.Height() - in.measure2Caption.height) / 2,
             in.measure2Caption);

  // 10./11. Fit to the top, then keep clear of the title (checked once).
  ViewRect* const moving[] = {&l.transmitterBar, &l.receiverBar,      &l.beamField,
                              &l.teachInColumn,  &l.transmitterLabel, &l.receiverLabel,
                              &l.teachInLabel};
  const auto moveDown = [&](int dy) {
    for (ViewRect* r : moving) *r = r->Moved(0, dy);
    l.drawingArea.bottom += dy;
  };
  ViewRect v = l.drawingArea;
  for (const ViewRect* r : moving) v = v.United(*r);
  moveDown(-v.top);
  if (l.beamField.United(l.teachInColumn).Intersects(l.title)) moveDown(l.title.Height());

  // 12. Scroll bar.
  l.scrollMax = l.drawingArea.Height() - 1;
  l.scrollPage = Hc - stripH;
  return l;
}

int ViewLayout::MaxScrollOffset() const {
  return std::max(0, scrollMax - scrollPage + 1);
}

int ViewLayout::StepUp(int offset) const {
  return std::max(0, offset - kScrollStep);
}

int ViewLayout::StepDown(int offset) const {
  return std::min(MaxScrollOffset(), offset + kScrollStep);
}

int ViewLayout::BeamIndexAt(int bottom, int y, int beamsPerSegment) {
  // A beam's block covers the pitch from its line, raised by the family's shift.
  const CurtainFamily& family = FamilyWithBeamsPerSegment(beamsPerSegment);
  return (bottom - y - family.viewRowShift - 1) / family.viewBeamPitch;
}

}  // namespace qx4
