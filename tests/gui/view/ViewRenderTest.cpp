/*
 * Checks what the curtain view paints by setting the shared device state directly, running a full
 * paint or one of the partial draw calls, and then reading single pixels from a picture of the
 * window. Expected positions come from the current layout, and expected colours from the view's
 * colour constants, its gradient helper or its own bitmaps, so no stored screenshots are used. A
 * state change shows only after a paint or draw call, so the order is state first, then drawing,
 * then the picture. Later cases cover scrolling, wheel input and a model whose beam count does not
 * fit its family.
 */
#include <gtest/gtest.h>

#include <QPalette>
#include <QScrollBar>
#include <vector>

#include "ViewFixture.h"
#include "device/StringTable.h"
#include "view/ViewColours.h"
#include "view/ViewDrawing.h"
#include "view/ViewResources.h"

namespace qx4 {
namespace {

// Turns beam numbers into window rows and searches pictures for colours. Pixels of an RGB32 image
// read back with full alpha, so colour constants are combined with 0xFF000000 before comparing; a
// constant with zero alpha would otherwise never match.
class ViewRender : public ViewFixture {
 protected:
  // Converted to RGB32 so that the bitmap's pixels compare directly with those of the window
  // picture.
  static QImage Picture(const char* name) {
    EnsureViewResources();
    return QImage(PicturePath(name)).convertToFormat(QImage::Format_RGB32);
  }

  // Beam b's line row in window coordinates (scroll offset 0).
  int BeamRow(int b) const {
    // The highest beam lies on the field's top row. With 231 beams at a pitch of 2, beam 50 starts
    // 2 * (231 - 1 - 50) = 360 rows below the top.
    const int s = state.Family().viewBeamPitch;
    return L().beamField.top + s * (state.beamCount - 1 - b);
  }

  // Needs the exact colour. QRect's bottom() and right() are the last row and column inside, hence
  // the inclusive loops; a ViewRect's bottom and right lie one past the end.
  static bool HasInk(const QImage& image, const QRect& r, QRgb ink) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        if (image.pixel(x, y) == (ink | 0xFF000000u)) return true;
      }
    }
    return false;
  }

  // Accepts a grey value below 100 instead of one exact colour, so text is found even where
  // smoothing blends the glyphs with their background.
  static bool HasDarkPixel(const QImage& image, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        if (qGray(image.pixel(x, y)) < 100) return true;
      }
    }
    return false;
  }

  QRgb Line() const { return ViewColours::BeamLine | 0xFF000000u; }
};

TEST_F(ViewRender, BackgroundIsTheVerticalGradient) {
  const QImage shown = Painted();
  // The gradient spans the whole drawing area, so h is the full height, while the loop stops where
  // the bottom strip covers the picture.
  const int h = L().drawingArea.Height();
  for (int r = 0; r < L().bottomStrip.top; ++r) {
    ASSERT_EQ(shown.pixelColor(2, r), GradientRowColour(QColor(ViewColours::AreaTop),
                                                        QColor(ViewColours::AreaBottom), h, r))
        << "row " << r;
  }
}

TEST_F(ViewRender, LightAndDarkBeamsOf21BeamSegments) {
  GoLive();
  state.SetBeam(0, state.beamStates, true);
  state.SetBeam(100, state.beamStates, true);
  // These numbers disagree with the dark beams 0 and 100 on purpose of the check: the blocks must
  // follow the bits in beamStates.
  state.topDarkBeam = state.bottomDarkBeam = 77;
  const QImage shown = Painted();
  const ViewRect& f = L().beamField;
  // The marker bitmap is 36 pixels wide and centred, so xm is its left edge relative to the field.
  const int xm = (f.Width() - 36) / 2;
  const QImage marker = Picture("marker");

  // A light beam: one line across the whole field, the second row of its band is background.
  const int y = BeamRow(50);
  EXPECT_EQ(shown.pixel(f.left, y), Line());
  EXPECT_EQ(shown.pixel(f.right - 1, y), Line());
  EXPECT_NE(shown.pixel(f.left + 20, y + 1), Line());

  // A dark beam: the line stops at the 2-row block centred in the field.
  for (int b : {0, 100}) {
    const int yd = BeamRow(b);
    EXPECT_EQ(shown.pixel(f.left + xm - 1, yd), Line()) << b;
    for (int i = 0; i < 36; ++i) {
      ASSERT_EQ(shown.pixel(f.left + xm + i, yd), marker.pixel(i, 0)) << b << " col " << i;
      ASSERT_EQ(shown.pixel(f.left + xm + i, yd + 1), marker.pixel(i, 1)) << b << " col " << i;
    }
    EXPECT_NE(shown.pixel(f.left + xm + 36, yd), Line()) << b;
    EXPECT_NE(shown.pixel(f.right - 1, yd), Line()) << b;
  }
}

TEST_F(ViewRender, DarkBeamOfSixBeamSegmentsIsASevenRowBlock) {
  SetModel('q', 102);
  GoLive();
  for (int b : {40, 101}) state.SetBeam(b, state.beamStates, true);
  const QImage shown = Painted();
  const ViewRect& f = L().beamField;
  const int x = f.left + (f.Width() - 36) / 2 + 5;
  const QImage marker = Picture("marker");
  const QRgb m0 = marker.pixel(5, 0);
  const QRgb m1 = marker.pixel(5, 1);

  // Placed at y-2, y, y+1 and y+3: rows y-2 .. y+4.
  const int y = BeamRow(40);
  // Later placements overwrite earlier ones. The two marker rows put at y land on y and y+1, then
  // the placement at y+1 replaces row y+1 with m0 and adds m1 at y+2. The first and last
  // placements fill y-2, y-1 and y+3, y+4.
  const QRgb expected[] = {m0, m1, m0, m0, m1, m0, m1};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(shown.pixel(x, y - 2 + r), expected[r]) << "row " << r;
  EXPECT_EQ(shown.pixel(f.left + 10, y), Line());
  EXPECT_EQ(shown.pixel(f.left + 10, y + 1), shown.pixel(f.left + 10, y + 2));  // one-pixel line

  // The top beam's block starts 2 rows above the field and is clipped there.
  EXPECT_EQ(BeamRow(101), f.top);
  // For this beam y equals f.top, so the first visible row is the m0 placed at y. Without
  // clipping, row f.top - 1 would show the m1 of the placement at y-2.
  EXPECT_EQ(shown.pixel(x, f.top), m0);
  EXPECT_NE(shown.pixel(x, f.top - 1), m1);
}

TEST_F(ViewRender, NoBeamsWithoutLiveBeamData) {
  state.SetBeam(3, state.beamStates, true);
  struct Case {
    SessionState session;
    bool streaming;
    bool beamData;
  };
  // Each case fails exactly one of the three conditions for showing beams: being on line,
  // streaming, and having valid beam data.
  const Case cases[] = {{SessionState::OffLine, true, true},
                        {SessionState::OnLine, false, true},
                        {SessionState::OnLine, true, false},
                        {SessionState::Configuring, true, true}};
  for (const Case& c : cases) {
    state.sessionState = c.session;
    state.streaming = c.streaming;
    state.beamDataValid = c.beamData;
    state.topDarkBeam = 9;
    state.bottomDarkBeam = 8;
    const QImage shown = Painted();
    // Steps of 23 run from beam 0 to beam 230, both ends of a 231-beam curtain. Column left + 10
    // lies left of the marker, where a dark beam has its line too, so a missing line colour there
    // means the beam was not drawn.
    for (int b = 0; b < state.beamCount; b += 23) {
      EXPECT_NE(shown.pixel(L().beamField.left + 10, BeamRow(b)), Line()) << b;
    }
    EXPECT_EQ(state.topDarkBeam, 9);
    EXPECT_EQ(state.bottomDarkBeam, 8);
  }
}

// The device object finds the dark beams once per frame; drawing only reads the state.
TEST_F(ViewRender, DrawingLeavesTheDarkBeamNumbersToTheDevice) {
  GoLive();
  state.SetBeam(30, state.beamStates, true);
  // Neither beam 30 nor beam 60 matches the stored 5, so a recalculation during drawing would
  // show. Both the full paint and the separate field refresh are run.
  state.topDarkBeam = state.bottomDarkBeam = 5;
  Painted();
  state.SetBeam(60, state.beamStates, true);
  view->DrawBeamField();
  Shown();
  EXPECT_EQ(state.topDarkBeam, 5);
  EXPECT_EQ(state.bottomDarkBeam, 5);
}

TEST_F(ViewRender, ScaleTicksAndNumbers) {
  const QImage shown = Painted();
  const ViewRect& c = L().teachInColumn;
  const QRgb ink = ViewColours::Ink | 0xFF000000u;
  // The axis runs the column's height.
  EXPECT_EQ(shown.pixel(c.left - 2, c.top), ink);
  EXPECT_EQ(shown.pixel(c.left - 2, c.bottom - 1), ink);
  // Beam i's tick lies at bottom - 2i: long at 1 and at multiples of 10, short elsewhere, none at
  // 0.
  const auto tick = [&](int i) { return c.bottom - 2 * i; };
  // Long ticks reach left - 9 and short ones left - 5; the pixel one further left confirms the
  // length. With a span of 231, tick(231) = bottom - 462 is the column's top row, and it is short
  // because 231 is no multiple of 10.
  for (int i : {1, 10, 20, 230}) {
    EXPECT_EQ(shown.pixel(c.left - 9, tick(i)), ink) << i;
    EXPECT_NE(shown.pixel(c.left - 10, tick(i)), ink) << i;
  }
  for (int i : {2, 5, 9, 11, 231}) {
    EXPECT_EQ(shown.pixel(c.left - 5, tick(i)), ink) << i;
    EXPECT_NE(shown.pixel(c.left - 6, tick(i)), ink) << i;
  }
  // tick(0) is bottom itself, the first row below the column, so scale drawing that started at 0
  // instead of 1 would show up here.
  EXPECT_NE(shown.pixel(c.left - 5, tick(0)), ink);
  EXPECT_NE(shown.pixel(c.left - 3, tick(0)), ink);

  // Numbers right-aligned at left - 10, centred on their tick.
  const auto numberBand = [&](int i) { return QRect(c.left - 40, tick(i) - 1, 30, 3); };
  // The band ends at column left - 11, clear of the long ticks that start at left - 9, so a dark
  // pixel in it can only come from a number.
  for (int i : {1, 10, 20, 100}) EXPECT_TRUE(HasDarkPixel(shown, numberBand(i))) << i;
  for (int i : {5, 15, 105}) EXPECT_FALSE(HasDarkPixel(shown, numberBand(i))) << i;
}

TEST_F(ViewRender, TeachInSectionBands) {
  state.SetBeam(3, state.teachInMask, true);
  const QImage shown = Painted();
  const ViewRect& c = L().teachInColumn;
  const QImage marker = Picture("marker");
  // The column is laid out over spanBeams, not beamCount. With a span of 231, beam 3 starts 2 *
  // (231 - 3 - 1) = 454 rows below the top.
  const int yb = c.top + 2 * (state.spanBeams - 3 - 1);
  for (int i = 0; i < 36; ++i) {
    ASSERT_EQ(shown.pixel(c.left + i, yb), marker.pixel(i, 0)) << i;
    ASSERT_EQ(shown.pixel(c.left + i, yb + 1), marker.pixel(i, 1)) << i;
  }
  EXPECT_EQ(shown.pixel(c.left + 5, yb + 2), ViewColours::TeachInFill | 0xFF000000u);
  EXPECT_EQ(shown.pixel(c.left + 5, yb - 1), ViewColours::TeachInFill | 0xFF000000u);
}

TEST_F(ViewRender, StatusBoxLampAndTextPerState) {
  struct Case {
    SessionState session;
    bool linkLost;
    const char* lamp;
    int textId;
    bool silent = false;
  };
  const Case cases[] = {{SessionState::OffLine, false, "lamp_grey", StringId::OffLine},
                        {SessionState::OnLine, false, "lamp_green", StringId::OnLine},
                        {SessionState::Configuring, false, "lamp_red", StringId::Configuring},
                        {SessionState::OffLine, true, "lamp_grey", StringId::ConnectionLost},
                        // A hung or vanished adapter: connected, but nothing comes.
                        {SessionState::OnLine, false, "lamp_grey", StringId::CurtainSilent, true}};
  Painted();
  std::vector<QImage> texts;
  for (const Case& c : cases) {
    state.sessionState = c.session;
    state.linkLost = c.linkLost;
    state.silent = c.silent;
    // Only the status box is redrawn between the cases, so each redraw has to replace the lamp and
    // text of the previous state by itself.
    view->DrawStatusBox();
    const QImage shown = Shown();
    const ViewRect& box = L().statusBox;
    const QImage lamp = Picture(c.lamp);
    // The lamp's left edge is 25 pixels from the box's right edge, and its 15 rows are centred
    // vertically. Two inner pixels identify the colour.
    const int lx = box.left + box.Width() - 25;
    const int ly = box.top + (box.Height() - 15) / 2;
    EXPECT_EQ(shown.pixel(lx + 7, ly + 7), lamp.pixel(7, 7)) << c.lamp;
    EXPECT_EQ(shown.pixel(lx + 3, ly + 6), lamp.pixel(3, 6)) << c.lamp;
    EXPECT_NE(shown.pixel(lx, ly), lamp.pixel(0, 0)) << c.lamp;  // keyed corner
    const QRect textArea(box.left + 10, box.top + 2, 80, box.Height() - 4);
    EXPECT_TRUE(HasDarkPixel(shown, textArea)) << LoadText(c.textId);
    const QImage text = shown.copy(textArea);
    // The wording is not read back: the rendered text has to differ from that of all earlier
    // states, and textId only labels a failure.
    for (const QImage& other : texts) EXPECT_NE(text, other) << LoadText(c.textId);
    texts.push_back(text);
  }
}

TEST_F(ViewRender, MeasureTextsAreZeroPaddedToThreeDigits) {
  Painted();
  struct Case {
    int value;
    const char* text;
  };
  // Three digits are a minimum, so 1234 stays whole. A minus sign comes on top of the padding: -5
  // gives -005, where a plain %03d would give -05.
  const Case cases[] = {{7, "007"}, {1234, "1234"}, {0, "000"}, {-5, "-005"}, {42, "042"}};
  for (const Case& c : cases) {
    view->ShowMeasureText(1, c.value);
    EXPECT_EQ(view->MeasureText(1).toStdString(), c.text);
  }
  view->ShowMeasureText(0, 7);
  const QImage shown = Shown();
  const ViewRect& d = L().measure1Display;
  EXPECT_EQ(shown.pixel(d.left, d.top), ViewColours::DisplayBackground | 0xFF000000u);
  EXPECT_TRUE(
      HasInk(shown, QRect(d.left, d.top, d.Width(), d.Height()), ViewColours::MeasureDigits));

  // A full paint shows the stored measures.
  state.measure1 = 12;
  state.measure2 = 345;
  Painted();
  // Index 0 is the display of measure1 and index 1 that of measure2. The full paint replaces the 7
  // and the 42 left by the direct calls above.
  EXPECT_EQ(view->MeasureText(0).toStdString(), "012");
  EXPECT_EQ(view->MeasureText(1).toStdString(), "345");
}

// The displays are three digits wide; a longer measure is narrowed to fit, not cut.
TEST_F(ViewRender, FourDigitMeasureShowsEveryDigit) {
  Painted();
  const ViewRect& d = L().measure1Display;
  // Copies the first display alone, so a difference between two shots can only come from its
  // digits.
  const auto shot = [&](int value) {
    view->ShowMeasureText(0, value);
    return Shown().copy(QRect(d.left, d.top, d.Width(), d.Height()));
  };
  const QImage shown = shot(1234);
  EXPECT_NE(shown, shot(1230));  // the last digit is there
  EXPECT_NE(shown, shot(2234));  // and the first
  // A text cut off after three digits would look just like 123.
  EXPECT_NE(shown, shot(123));
}

TEST_F(ViewRender, DisplaysOf256ColoursOrFewer) {
  view->SetLowColourDisplay(true);
  GoLive();
  const QImage shown = Painted();
  const QRgb white = ViewColours::AreaTop | 0xFF000000u;
  // In this mode the background is one flat colour, the gradient's top colour, on every sampled
  // row.
  for (int r = 0; r < L().bottomStrip.top; r += 7) ASSERT_EQ(shown.pixel(2, r), white) << r;
  EXPECT_EQ(shown.pixel(L().beamField.left + 10, BeamRow(20)),
            ViewColours::BeamLineLow | 0xFF000000u);

  const ViewRect& label = L().transmitterLabel;
  const QRect labelRect(label.left, label.top, label.Width(), label.Height());
  EXPECT_EQ(shown.pixel(label.left - 2, label.top - 1), white);  // no label gradient
  // The label must still contain something blue. A colour range is accepted instead of one value,
  // so blended edges count as well.
  bool blue = false;
  for (int y = labelRect.top(); y <= labelRect.bottom(); ++y) {
    for (int x = labelRect.left(); x <= labelRect.right(); ++x) {
      const QColor px = shown.pixelColor(x, y);
      blue = blue || (px.blue() > 200 && px.red() < 150 && px.green() < 150);
    }
  }
  EXPECT_TRUE(blue);
  // The face colour is read from the view's palette, so the expectation follows the active style.
  const QColor face = view->palette().color(QPalette::Button);
  EXPECT_EQ(shown.pixelColor(L().statusBox.left + 3, L().statusBox.top + 3), face);
  EXPECT_EQ(shown.pixelColor(L().measureBox2.right - 3, L().bottomStrip.bottom - 3), face);
}

TEST_F(ViewRender, HighColourLabelsAndStrip) {
  const QImage shown = Painted();
  const ViewRect& label = L().transmitterLabel;
  EXPECT_EQ(shown.pixelColor(label.left - 2, label.top - 1), QColor(255, 255, 255));
  const QColor face = view->palette().color(QPalette::Button);
  // GradientRowColour() counts rows from the top of the strip, so the pixel at bottom - 3 is row
  // stripH - 3. The status box pixel is expected to show the strip's gradient, not a background of
  // the box's own.
  const int stripH = L().bottomStrip.Height();
  // The strip's gradient runs from the face lightened by 10 % to darkened by 10 %.
  EXPECT_EQ(shown.pixelColor(L().statusBox.left + 3, L().bottomStrip.top + 3),
            GradientRowColour(ShadeColour(face, 10), ShadeColour(face, -10), stripH, 3));
  EXPECT_EQ(shown.pixelColor(L().measureBox2.right - 3, L().bottomStrip.bottom - 3),
            GradientRowColour(ShadeColour(face, 10), ShadeColour(face, -10), stripH, stripH - 3));
}

TEST_F(ViewRender, LiveRefreshRedrawsOnlyTheBeamField) {
  GoLive();
  const QImage before = Painted();
  state.SetBeam(7, state.beamStates, true);
  state.SetBeam(9, state.teachInMask, true);  // not shown until a full paint
  view->DrawBeamField();
  const QImage after = Shown();
  const ViewRect& f = L().beamField;
  const QRect field(f.left, f.top, f.Width(), f.Height());
  // Counting the changed pixels keeps the test from passing when nothing was redrawn at all.
  int changed = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (after.pixel(x, y) == before.pixel(x, y)) continue;
      ++changed;
      ASSERT_TRUE(field.contains(x, y)) << x << "," << y;
    }
  }
  EXPECT_GT(changed, 0);
}

TEST_F(ViewRender, ScrolledViewShowsLowerRows) {
  MakeView(600, 500);
  ASSERT_TRUE(L().CanScroll());
  Wheel(-120);
  // One wheel step moves the picture by 10 pixels, so window row r now shows row r + 10 of the
  // gradient.
  ASSERT_EQ(view->ScrollOffset(), 10);
  const QImage shown = Shown();
  const int h = L().drawingArea.Height();
  for (int r = 0; r < L().bottomStrip.top; r += 5) {
    ASSERT_EQ(shown.pixelColor(2, r), GradientRowColour(QColor(ViewColours::AreaTop),
                                                        QColor(ViewColours::AreaBottom), h, r + 10))
        << r;
  }
  // Beams are drawn straight into the window at the scrolled position.
  GoLive();
  view->DrawBeamField();
  const QImage live = Shown();
  // BeamRow() ignores scrolling, so the offset of 10 is subtracted here. One row further down is
  // the second row of the beam's band, which stays background.
  EXPECT_EQ(live.pixel(L().beamField.left + 10, BeamRow(20) - 10), Line());
  EXPECT_NE(live.pixel(L().beamField.left + 10, BeamRow(20) - 9), Line());
}

// A failed connect resets the state while the picture is scrolled: the picture
// goes back to the top with the scroll bar.
TEST_F(ViewRender, StateResetShowsThePictureFromTheTop) {
  MakeView(600, 500);
  const QImage top = Painted();
  Wheel(-120);
  Wheel(-120);
  // Makes sure the scrolled picture really looks different; otherwise the final comparison would
  // prove nothing.
  ASSERT_NE(Shown(), top);
  view->OnStateReset();
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);
  EXPECT_EQ(view->ScrollOffset(), 0);
  EXPECT_EQ(Shown(), top);
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& w) { w.installEventFilter(this); }
  int paints = 0;

 protected:
  // Returning false passes the event on, so the watched widget still paints as usual.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(ViewRender, WheelAndPageStepsKeepInsideTheRange) {
  // The picture fits: nothing to scroll, and nothing to paint again.
  Shown();
  // A scroll area paints in its viewport, so the filter goes there. It is installed after the
  // first Shown(), which keeps earlier paints out of the count.
  const PaintCounter counter(*view->viewport());
  Wheel(-120);
  Wheel(120);
  Shown();
  EXPECT_EQ(view->ScrollOffset(), 0);
  EXPECT_EQ(counter.paints, 0);

  MakeView(600, 500);
  const int end = L().MaxScrollOffset();
  // Even a delta of -1 counts as a full step of 10 pixels. Ten steps are enough to reach the end
  // of the range, where the offset must stop.
  for (int i = 0; i < 10; ++i) Wheel(-1);
  EXPECT_EQ(view->ScrollOffset(), end);
  view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(view->ScrollOffset(), end);
  view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
  // A page step moves 10 pixels, the same as a single step and a wheel step.
  EXPECT_EQ(view->ScrollOffset(), end - 10);
  view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(view->ScrollOffset(), end - 20);
  view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(view->ScrollOffset(), end - 20);  // no jump to the top
  // Four steps cover 40 pixels, so starting from end - 20 they reach 0 only while end is at most
  // 60. A layout with a longer range needs more steps here.
  Wheel(120);
  Wheel(120);
  Wheel(120);
  Wheel(120);
  EXPECT_EQ(view->ScrollOffset(), 0);
}

TEST_F(ViewRender, WheelOverTheScrollBarStepsTenPixelsAsOverThePicture) {
  MakeView(600, 500);
  ASSERT_TRUE(L().CanScroll());
  QScrollBar* bar = view->verticalScrollBar();
  // The event goes to the scroll bar itself, where Qt's stock handling would make the step depend
  // on the delta and the wheel settings.
  Wheel(QPoint(0, -120), bar);
  EXPECT_EQ(view->ScrollOffset(), 10);
  EXPECT_EQ(bar->value(), 10);
  Wheel(QPoint(0, -360), bar);  // one step whatever the delta
  EXPECT_EQ(view->ScrollOffset(), 20);
  Wheel(QPoint(0, 120), bar);
  EXPECT_EQ(view->ScrollOffset(), 10);
  // A sideways tilt is no vertical wheel step.
  Wheel(QPoint(-120, 0), view->viewport());
  Wheel(QPoint(120, 0), view->viewport());
  EXPECT_EQ(view->ScrollOffset(), 10);
}

}  // namespace
}  // namespace qx4

namespace qx4 {
namespace {

// An identification refused for its beam count keeps the new family's numbers,
// so the view can be left with a count the family cannot have (336 beams of 6).
TEST_F(ViewFixture, ModelLeftInconsistentByARefusedIdentificationStillDraws) {
  // The count is set while 'c' is active and the family is switched afterwards, so the 336 beams
  // stay behind under 'q'.
  state.ApplyFamily(*FindFamily('c'));
  ASSERT_TRUE(state.SetBeamCount(336));
  state.ApplyFamily(*FindFamily('q'));
  view->OnBeamCountChanged();
  GoLive();
  // Setting every bit makes all beams dark, so the marker is drawn for the whole oversized field.
  state.beamStates.fill(0xFF);
  const QImage shown = Painted();
  EXPECT_FALSE(shown.isNull());
  view->DrawBeamField();
  view->DrawStatusBox();
  // Hovering and scrolling convert between positions and beams with the same mismatched numbers.
  // No exact result is expected; the calls have to get through and leave a valid offset.
  for (int y = 0; y < 900; y += 37) Move(120, y);
  for (int i = 0; i < 300; ++i) Wheel(-120);
  EXPECT_GE(view->ScrollOffset(), 0);
}

}  // namespace
}  // namespace qx4
