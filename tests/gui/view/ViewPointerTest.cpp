#include <gtest/gtest.h>

#include <QWidget>

#include "ViewFixture.h"
#include "view/ViewColours.h"

namespace qx4 {
namespace {

// Adds a painted start and helpers that speak in beam indices. Indices count from 0 at the bottom
// of the column, while the readout counts from 1.
class ViewPointer : public ViewFixture {
 protected:
  // The base class has to run first, since it creates the view that Painted draws. Painting here
  // gives later screen comparisons a settled picture to start from.
  void SetUp() override {
    ViewFixture::SetUp();
    Painted();
  }

  // A client row over beam k (0-based) of the column, 21 beams per segment.
  int ColumnRow(int k) const { return L().teachInColumn.bottom - 1 - 2 * k; }
  // Four pixels inside the left edge. The drags add at most 12 to it, which stays within the
  // column's width of 36.
  int ColumnX() const { return L().teachInColumn.left + 4; }

  // The move has to report the left button as held, because a move without it ends the drag. The
  // release repeats the last position, so both ends of the range are included.
  void Drag(int fromBeam, int toBeam, int dx = 6) {
    Press(ColumnX(), ColumnRow(fromBeam));
    Move(ColumnX() + dx, ColumnRow(toBeam), Qt::LeftButton);
    Release(ColumnX() + dx, ColumnRow(toBeam));
  }

  // Scans the whole span rather than the fitted beams, so a mark above a short curtain would be
  // found too. The result is ascending and can be compared with Range directly.
  std::vector<int> MarkedBeams() const {
    std::vector<int> marked;
    for (int k = 0; k < state.spanBeams; ++k) {
      if (state.IsBeamSet(k, state.teachInMask)) marked.push_back(k);
    }
    return marked;
  }

  // Both ends are included, and lo above hi gives an empty list.
  static std::vector<int> Range(int lo, int hi) {
    std::vector<int> r;
    for (int k = lo; k <= hi; ++k) r.push_back(k);
    return r;
  }
};

TEST_F(ViewPointer, ReadoutOverTheColumnAndTheField) {
  const ViewRect& c = L().teachInColumn;
  Move(ColumnX(), c.bottom - 1);
  EXPECT_EQ(view->ReadoutText().toStdString(), "001");
  EXPECT_EQ(view->ReadoutColour(), ViewColours::ReadoutTeachIn);
  Move(ColumnX(), c.bottom - 3);
  EXPECT_EQ(view->ReadoutText().toStdString(), "002");

  // Off line the field shows nothing, on line it numbers its beams.
  const ViewRect& f = L().beamField;
  Move(f.left + 50, f.bottom - 1);
  EXPECT_EQ(view->ReadoutText().toStdString(), "000");
  EXPECT_EQ(view->ReadoutColour(), ViewColours::ReadoutIdle);
  state.sessionState = SessionState::OnLine;
  Move(f.left + 50, f.bottom - 1);
  EXPECT_EQ(view->ReadoutText().toStdString(), "001");
  EXPECT_EQ(view->ReadoutColour(), ViewColours::ReadoutBeamField);
  Move(f.left + 50, f.top);
  // The field is 462 rows high, so its top row gives 461 / 2 = 230, shown as 231.
  EXPECT_EQ(view->ReadoutText().toStdString(), "231");

  // Leaving both: back to idle.
  Move(2, 2);
  EXPECT_EQ(view->ReadoutText().toStdString(), "000");
  EXPECT_EQ(view->ReadoutColour(), ViewColours::ReadoutIdle);
}

// Hovering never grabs the pointer: on X11 a grab would hold the whole display
// through a modal box. Leaving the window brings the readout back to idle.
TEST_F(ViewPointer, HoverTakesNoGrabAndLeavingResetsTheReadout) {
  state.sessionState = SessionState::OnLine;
  const ViewRect& d = L().readoutDisplay;
  const QRect display(d.left, d.top, d.Width(), d.Height());
  // Taken before any move, as the picture the display must return to after each leave.
  const QImage idle = Shown().copy(display);
  for (const ViewRect* r : {&L().teachInColumn, &L().beamField}) {
    // Eleven rows up gives (11 - 1) / 2 = 5, shown as 006. Both rectangles end at the same row, so
    // one expectation serves both.
    Move(r->left + 3, r->bottom - 11);
    EXPECT_EQ(view->ReadoutText().toStdString(), "006");
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_NE(Shown().copy(display), idle);

    QEvent leave(QEvent::Leave);
    // The event is sent by hand, because the synthetic moves don't take a real pointer in or out
    // of the window.
    QCoreApplication::sendEvent(view->viewport(), &leave);
    EXPECT_EQ(view->ReadoutText().toStdString(), "000");
    EXPECT_EQ(view->ReadoutColour(), ViewColours::ReadoutIdle);
    EXPECT_EQ(Shown().copy(display), idle);
  }
}

// A modal box can take the release: the next move without the button ends the
// drag, erases its outline and marks nothing.
TEST_F(ViewPointer, DragWhoseReleaseWasLostEndsWithoutMarking) {
  view->EnableSectionEditing(true);
  // Stops above the bottom strip, whose readout changes with the pointer and would spoil the
  // comparison.
  const QRect drawing(0, 0, L().drawingArea.Width(), L().bottomStrip.top);
  const QImage before = Shown().copy(drawing);
  Press(ColumnX(), ColumnRow(20));
  Move(ColumnX() + 10, ColumnRow(5), Qt::LeftButton);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  Move(ColumnX() + 12, ColumnRow(4));
  EXPECT_EQ(Shown().copy(drawing), before);
  // The late release finds no drag to finish, so the mask stays empty.
  Release(ColumnX() + 12, ColumnRow(4));
  EXPECT_TRUE(MarkedBeams().empty());
}

TEST_F(ViewPointer, ReadoutOfTheSixBeamFamily) {
  SetModel('q', 102);
  state.sessionState = SessionState::OnLine;
  const ViewRect& f = L().beamField;
  Move(f.left + 50, f.bottom - 1);
  EXPECT_EQ(view->ReadoutText().toStdString(), "001");
  // Beams are 7 rows high here and the lowest one takes in two extra rows: 10 rows up is the first
  // row of beam 2, while 9 rows up still belongs to beam 1.
  Move(f.left + 50, f.bottom - 10);
  EXPECT_EQ(view->ReadoutText().toStdString(), "002");
  const ViewRect& c = L().teachInColumn;
  Move(c.left + 3, c.bottom - 1);
  EXPECT_EQ(view->ReadoutText().toStdString(), "001");
  Move(c.left + 3, c.top);
  EXPECT_EQ(view->ReadoutText().toStdString(), "102");
}

TEST_F(ViewPointer, DragInvertsTheRangeBetweenPressAndRelease) {
  view->EnableSectionEditing(true);
  // Dragging upward or downward makes no difference: the two ends are put in order, and 10 to 3
  // marks eight beams.
  Drag(10, 3);
  EXPECT_EQ(MarkedBeams(), Range(3, 10));
  Drag(5, 12);  // inverts again: 5..10 leave, 11..12 join
  std::vector<int> expected = Range(3, 4);
  for (int k : {11, 12}) expected.push_back(k);
  EXPECT_EQ(MarkedBeams(), expected);
}

TEST_F(ViewPointer, ClickInvertsOneBeam) {
  view->EnableSectionEditing(true);
  // No move in between: press and release on one row form a range of a single beam, and a second
  // click takes it out again.
  Press(ColumnX(), ColumnRow(42));
  Release(ColumnX(), ColumnRow(42));
  EXPECT_EQ(MarkedBeams(), std::vector<int>{42});
  Press(ColumnX(), ColumnRow(42));
  Release(ColumnX(), ColumnRow(42));
  EXPECT_TRUE(MarkedBeams().empty());
}

TEST_F(ViewPointer, DragBelowTheColumnIsClampedToBeamZero) {
  view->EnableSectionEditing(true);
  Press(ColumnX(), ColumnRow(6));
  // This row lies below the column, where the beam index would be negative. It counts as beam 0,
  // so the range is 0 to 6.
  Move(ColumnX() + 4, L().bottomStrip.top - 1, Qt::LeftButton);
  Release(ColumnX() + 4, L().bottomStrip.top - 1);
  EXPECT_EQ(MarkedBeams(), Range(0, 6));
}

// Where the bottom strip hides the column's lower rows, a drag into the strip
// stops at the strip's edge: beams the user cannot see are not marked.
TEST_F(ViewPointer, DragIntoTheStripStopsWhereTheColumnIsHidden) {
  MakeView(560, 480);
  Painted();
  view->EnableSectionEditing(true);
  const ViewRect& c = L().teachInColumn;
  const int edge = L().bottomStrip.top;
  ASSERT_GT(c.bottom, edge) << "the column must reach under the strip";
  const int hiddenBelow = ViewLayout::BeamIndexAt(c.bottom, edge, state.beamsPerSegment);
  const int pressed = hiddenBelow + 10;
  Press(ColumnX(), ColumnRow(pressed));
  Move(ColumnX() + 4, edge + 20, Qt::LeftButton);
  Release(ColumnX() + 4, edge + 20);
  EXPECT_EQ(MarkedBeams(), Range(hiddenBelow, pressed));
}

// Editing is off in a new view, and the drag must leave the mask alone. The readout works
// regardless.
TEST_F(ViewPointer, WithoutSectionEditingAPressChangesNothing) {
  Drag(10, 3);
  EXPECT_TRUE(MarkedBeams().empty());
  Move(ColumnX(), ColumnRow(3));
  EXPECT_EQ(view->ReadoutText().toStdString(), "004");
}

TEST_F(ViewPointer, ShortCurtainBelowAColumnThatReachesHigher) {
  ASSERT_TRUE(state.SetBeamCount(105));  // 5 segments, span of 231
  view->OnBeamCountChanged();
  view->EnableSectionEditing(true);
  // The column still offers rows for 231 beams, but only 0 to 104 exist. A range wholly above them
  // is dropped, and one that reaches into them is cut at 104.
  Drag(200, 150);  // entirely above beam 104
  EXPECT_TRUE(MarkedBeams().empty());
  Drag(200, 100);  // from above into the curtain: from the last beam down
  EXPECT_EQ(MarkedBeams(), Range(100, 104));
}

TEST_F(ViewPointer, RubberBandDrawnTwiceRestoresTheWindow) {
  view->EnableSectionEditing(true);
  const QRect drawing(0, 0, L().drawingArea.Width(), L().bottomStrip.top);
  const QImage before = Shown().copy(drawing);
  Press(ColumnX(), ColumnRow(20));
  Move(ColumnX() + 10, ColumnRow(5), Qt::LeftButton);
  const QImage during = Shown().copy(drawing);
  EXPECT_NE(during, before);
  // Only the outline of the band changed, inside the column.
  const ViewRect& c = L().teachInColumn;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (during.pixel(x, y) != before.pixel(x, y)) {
        ASSERT_TRUE(c.Contains(x, y)) << x << "," << y;
      }
    }
  }
  // Back to a purely vertical position: no band is left behind.
  Move(ColumnX(), ColumnRow(5), Qt::LeftButton);
  EXPECT_EQ(Shown().copy(drawing), before);
  Release(ColumnX(), ColumnRow(5));
  // The band is only a visual aid: a drag that ends straight above or below its start shows none
  // but still marks 5 to 20.
  EXPECT_EQ(MarkedBeams(), Range(5, 20));
}

TEST_F(ViewPointer, MarkAndClearSections) {
  // The upper beam comes first, and a reversed pair is ignored rather than swapped. The third
  // argument chooses between inverting the range and setting it.
  view->MarkSections(5, 9, true, false);  // hi < lo
  EXPECT_TRUE(MarkedBeams().empty());
  view->MarkSections(9, 5, true, false);
  EXPECT_EQ(MarkedBeams(), Range(5, 9));
  view->MarkSections(9, 5, false, false);  // setting again keeps them set
  EXPECT_EQ(MarkedBeams(), Range(5, 9));

  // A copy, not a reference, because the calls below change the mask itself.
  const BeamArray before = state.teachInMask;
  // The pair -1, -1 stands for the whole curtain. With 5 to 9 set, inverting leaves 0 to 4 and 10
  // upward, and a second inversion restores the copy.
  view->MarkSections(-1, -1, true, true);
  std::vector<int> inverted = Range(0, 4);
  for (int k = 10; k < state.beamCount; ++k) inverted.push_back(k);
  EXPECT_EQ(MarkedBeams(), inverted);
  view->MarkSections(-1, -1, true, true);
  EXPECT_EQ(state.teachInMask, before);

  view->ClearSections(true);
  // Compares the entire array, so bits beyond the span, which MarkedBeams doesn't look at, must be
  // clear as well.
  EXPECT_EQ(state.teachInMask, BeamArray{});
}

TEST_F(ViewPointer, MarkedSectionsAppearAtTheNextPaint) {
  const ViewRect& c = L().teachInColumn;
  // The upper of beam 30's two rows: 2 * (231 - 30 - 1) = 400 below the column's top.
  const int yb = c.top + 2 * (state.spanBeams - 30 - 1);
  const QRgb fill = ViewColours::TeachInFill | 0xFF000000u;
  ASSERT_EQ(Shown().pixel(c.left + 10, yb), fill);
  view->MarkSections(30, 30, true, false);
  // Shown only runs paints that are already pending, so this fails unless MarkSections itself
  // asked for a repaint.
  EXPECT_NE(Shown().pixel(c.left + 10, yb), fill);
  view->ClearSections(true);
  EXPECT_EQ(Shown().pixel(c.left + 10, yb), fill);
}

}  // namespace
}  // namespace qx4
