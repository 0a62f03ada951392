// Where every element of the curtain view lies, for a window size, the text
// extents, the picture sizes and the curtain model: a pure integer function.
#pragma once

#include "device/CurtainFamily.h"
#include "view/ViewRect.h"

namespace qx4 {

struct ViewLayoutInput {
  int clientWidth = 0;
  int clientHeight = 0;

  ViewSize title;    // "Korvex QX4 series", title font
  ViewSize txLabel;  // "TRANSMITTER", label font
  ViewSize rxLabel;  // "RECEIVER"
  ViewSize tiLabel;  // "TEACH-IN"
  ViewSize digits;   // a display's idle digits, digit font
  ViewSize measure1Caption;
  ViewSize measure2Caption;

  int capW = 15;
  int capH = 5;
  int bodyH = 42;
  int headH = 65;
  int markW = 36;

  int beamsPerSegment = kDefaultFamily.beamsPerSegment;
  int maxSegments = kDefaultFamily.maxSegments;
  int beamCount = kShortSpanSegments * kDefaultFamily.beamsPerSegment;
  int spanBeams = beamCount;
};

struct ViewLayout {
  // Area coordinates (scrolled).
  ViewRect drawingArea;
  ViewRect transmitterBar;
  ViewRect receiverBar;
  ViewRect beamField;
  ViewRect teachInColumn;
  ViewRect title;
  ViewRect transmitterLabel;
  ViewRect receiverLabel;
  ViewRect teachInLabel;

  // Client coordinates (the bottom strip never scrolls).
  ViewRect bottomStrip;
  ViewRect measureBox1;
  ViewRect measureBox2;
  ViewRect readoutBox;
  ViewRect statusBox;
  ViewRect measureLabel1;
  ViewRect measureLabel2;
  ViewRect readoutDisplay;
  ViewRect measure1Display;
  ViewRect measure2Display;

  // The vertical scroll bar: range 0 .. scrollMax, page scrollPage.
  int scrollMax = 0;
  int scrollPage = 0;

  static ViewLayout Compute(const ViewLayoutInput& in);

  // The largest offset the scroll bar allows: range maximum - page + 1.
  int MaxScrollOffset() const;
  bool CanScroll() const { return scrollMax > scrollPage - 1; }
  // One line, page or wheel step: 10 pixels up or down, kept inside the range.
  int StepUp(int offset) const;
  int StepDown(int offset) const;

  // 0-based beam index under area row y of a column or field whose bottom is
  // `bottom`; rows just below the bottom still give 0.
  static int BeamIndexAt(int bottom, int y, int beamsPerSegment);
};

}  // namespace qx4
