/*
 * Checks the view's geometry as pure arithmetic, with no window or font involved. Input supplies
 * fixed text sizes and a client area, ViewLayout::Compute turns them into rectangles and scroll
 * values, and the tests compare these with sums done by hand. Cases that need another model change
 * the beam and segment fields before calling Compute. The last two tests cover the scroll steps
 * and the mapping from a pixel row back to a beam, which has to agree with the beam heights used
 * in the layout.
 */
#include <gtest/gtest.h>

#include "view/ViewLayout.h"

namespace qx4 {
namespace {

constexpr int kTitleH = 16;

// Fixed text extents, so the arithmetic can be followed by hand:
// boxW = 29 + 40 + 12 = 81, stripH = max(26, 16) + 8 = 34.
ViewLayoutInput Input(int w, int areaHeight) {
  ViewLayoutInput in;
  in.clientWidth = w;
  // Adds the strip's 34 rows back, so that Compute leaves exactly areaHeight for the drawing above
  // it.
  in.clientHeight = areaHeight + 34;
  in.title = {130, kTitleH};
  in.txLabel = {60, 9};
  in.rxLabel = {44, 9};
  in.tiLabel = {42, 9};
  in.digits = {29, 16};
  in.measure1Caption = {40, 26};
  in.measure2Caption = {38, 26};
  return in;
}

// With 231 beams at 21 to a segment the curtain has 11 segments of 21 * 2 = 42 rows. The bars
// start at 80 + 5 * 42 = 290.
TEST(ViewLayout, CurtainOf231BeamsFitsAnArea800High) {
  const ViewLayout l = ViewLayout::Compute(Input(600, 800));
  // yT = 800 - 720 = 80, cut by 5 segments of 42.
  EXPECT_EQ(l.transmitterBar.top, 290);
  EXPECT_EQ(l.receiverBar.top, 290);
  EXPECT_EQ(l.transmitterBar.bottom, 780);
  EXPECT_EQ(l.beamField.top, 295);
  EXPECT_EQ(l.beamField.bottom, 757);  // 23 above the bars' bottom
  EXPECT_EQ(l.beamField.Height(), 231 * 2);
  EXPECT_EQ(l.teachInColumn.top, 295);
  EXPECT_EQ(l.drawingArea, (ViewRect{0, 0, 600, 800}));
  EXPECT_EQ(l.scrollMax, 799);
  EXPECT_EQ(l.scrollPage, 800);
  EXPECT_FALSE(l.CanScroll());

  // xT = 570/4 + 7 = 149, xR = 3*570/4 + 15 = 442.
  EXPECT_EQ(l.transmitterBar, (ViewRect{149, 290, 164, 780}));
  EXPECT_EQ(l.receiverBar.left, 442);
  EXPECT_EQ(l.beamField.left, 160);
  EXPECT_EQ(l.beamField.right, 442);
  EXPECT_EQ(l.teachInColumn.left, 149 - 36 - 25);
  EXPECT_EQ(l.teachInColumn.right, 149 - 25);
  EXPECT_EQ(l.title, (ViewRect{235, 5, 365, 5 + kTitleH}));
  EXPECT_EQ(l.transmitterLabel, (ViewRect{156 - 30, 782, 156 + 30, 791}));
  EXPECT_EQ(l.teachInLabel.top, 757 + 5);
}

// The bars would start at -220 + 210 = -10. Moving down 10 puts the field at row 5, level with the
// title, so everything but the title moves down its 16 rows as well and the field starts at 21,
// where the title ends.
TEST(ViewLayout, CurtainOf231BeamsInAnArea500HighMovesDownTwiceAndScrolls) {
  const ViewLayout l = ViewLayout::Compute(Input(600, 500));
  // yT = -220, visible tops at -10: down by 10, then the field meets the title.
  EXPECT_EQ(l.transmitterBar.top, 0 + kTitleH);
  EXPECT_EQ(l.beamField.top, 5 + kTitleH);
  EXPECT_EQ(l.teachInColumn.top, 5 + kTitleH);
  EXPECT_EQ(l.title.top, 5);  // the title itself stays
  EXPECT_EQ(l.drawingArea.bottom, 510 + kTitleH);
  EXPECT_EQ(l.scrollMax, 509 + kTitleH);
  EXPECT_EQ(l.scrollPage, 500);
  EXPECT_TRUE(l.CanScroll());
  // The drawing is 500 + 10 + 16 = 526 rows high, 26 more than the page shows.
  EXPECT_EQ(l.MaxScrollOffset(), 10 + kTitleH);
  // The strip does not scroll and keeps its place.
  EXPECT_EQ(l.bottomStrip, (ViewRect{0, 500, 600, 534}));
}

TEST(ViewLayout, SixBeamFamilyColumnSitsTwoPixelsHigher) {
  ViewLayoutInput in = Input(600, 900);
  in.beamsPerSegment = 6;
  in.maxSegments = 17;
  in.beamCount = 102;
  in.spanBeams = 102;
  const ViewLayout l = ViewLayout::Compute(in);
  // Six beams of 7 rows fill the same 42 rows a segment as 21 beams of 2.
  EXPECT_EQ(l.beamField.Height(), 102 * 7);
  EXPECT_EQ(l.teachInColumn.top, l.beamField.top - 2);
  EXPECT_EQ(l.teachInColumn.bottom, l.beamField.bottom - 2);
  // 17 segments: yT = 900 - 16*42 - 90 = 138.
  EXPECT_EQ(l.transmitterBar.top, 138);
}

TEST(ViewLayout, ShortModelColumnReachesAboveTheBars) {
  ViewLayoutInput in = Input(600, 800);
  in.beamCount = 105;  // 5 segments, TEACH-IN span of 11
  const ViewLayout l = ViewLayout::Compute(in);
  EXPECT_EQ(l.beamField.Height(), 105 * 2);
  // The column follows the span of 231 beams, not the 105 fitted. With equal bottoms its top lies
  // 462 - 210 = 252 rows above the field's.
  EXPECT_EQ(l.teachInColumn.Height(), 231 * 2);
  EXPECT_EQ(l.teachInColumn.bottom, l.beamField.bottom);
}

TEST(ViewLayout, NarrowWindowLeavesTheColumnPartlyOutside) {
  const ViewLayout l = ViewLayout::Compute(Input(60, 800));
  // xT = 30/4 + 7 = 14: the column starts at 14 - 61 and is not clamped.
  EXPECT_EQ(l.teachInColumn.left, -47);
  // The width is kept, so the right edge is at -47 + 36 = -11.
  EXPECT_EQ(l.teachInColumn.Width(), 36);
}

TEST(ViewLayout, BottomStripBoxesAndDisplays) {
  const ViewLayout l = ViewLayout::Compute(Input(600, 800));
  EXPECT_EQ(l.measureBox1, (ViewRect{0, 800, 81, 834}));
  // The second caption is only 38 wide, yet its box gets the same 81 as the first.
  EXPECT_EQ(l.measureBox2, (ViewRect{81, 800, 162, 834}));
  EXPECT_EQ(l.readoutBox, (ViewRect{162, 800, 162 + 37, 834}));
  EXPECT_EQ(l.statusBox, (ViewRect{199, 800, 600, 834}));
  // The digits are centred in the strip: (34 - 16) / 2 = 9 rows below its top at 800.
  EXPECT_EQ(l.measure1Display, (ViewRect{4, 809, 33, 825}));
  EXPECT_EQ(l.readoutDisplay, (ViewRect{166, 809, 195, 825}));
  EXPECT_EQ(l.measureLabel1, (ViewRect{37, 804, 77, 830}));
  EXPECT_EQ(l.measureLabel2, (ViewRect{81 + 37, 804, 81 + 37 + 38, 830}));
}

TEST(ViewLayout, ScrollStepsStayInsideTheRange) {
  const ViewLayout l = ViewLayout::Compute(Input(600, 500));
  // The end is 26 here, so a step of 10 from 23 would reach 33 and is cut back to 26.
  const int end = l.MaxScrollOffset();
  EXPECT_EQ(l.StepDown(0), 10);
  EXPECT_EQ(l.StepDown(end - 3), end);
  EXPECT_EQ(l.StepDown(end), end);  // page down at the end stays there
  EXPECT_EQ(l.StepUp(4), 0);
  EXPECT_EQ(l.StepUp(0), 0);
  EXPECT_EQ(l.StepUp(end), end - 10);
}

TEST(ViewLayout, BeamIndexUnderARow) {
  struct Case {
    int beamsPerSegment;
    int y;
    int index;
  };
  // Bottom at 100; rows just below the bottom still give 0.
  const Case cases[] = {{21, 99, 0}, {21, 98, 0}, {21, 97, 1}, {21, 100, 0}, {21, 58, 20},
                        {6, 99, 0},  {6, 91, 0},  {6, 90, 1},  {6, 102, 0},  {6, 27, 10}};
  for (const Case& c : cases) {
    // The values follow (99 - y) / 2 for 21 beams and (97 - y) / 7 for 6, whose column sits two
    // rows higher. Row 90 gives 7 / 7 = 1 and row 91 gives 6 / 7 = 0. Below the bottom the small
    // negative quotient truncates to 0.
    EXPECT_EQ(ViewLayout::BeamIndexAt(100, c.y, c.beamsPerSegment), c.index)
        << c.beamsPerSegment << " beams per segment, row " << c.y;
  }
}

}  // namespace
}  // namespace qx4
