/*
 * Checks the drawing helpers of the view by rendering into small in-memory images and comparing
 * pixels with values worked out by hand. The gradient and shading cases test the colour arithmetic
 * alone, and the gradient case then paints the same rows to tie the painter to the formula. Tests
 * that load pictures call EnsureViewResources first, since PicturePath names are resolved through
 * those resources. The last case renders the digit font and probes it at fixed points, so a glyph
 * with a wrong or shifted segment fails.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>
#include <string>

#include "view/DibBitmap.h"
#include "view/ViewColours.h"
#include "view/ViewDrawing.h"
#include "view/ViewFonts.h"
#include "view/ViewResources.h"

namespace qx4 {
namespace {

TEST(ViewDrawing, GradientStepsFollowTheFormula) {
  const QColor c0(255, 255, 255);
  const QColor c1(224, 224, 255);
  // h = 10: ten steps, row r uses step r*9/10; step j = 255 - trunc(j*31/10).
  EXPECT_EQ(GradientRowColour(c0, c1, 10, 0), QColor(255, 255, 255));
  // Row 9 takes step 9 * 9 / 10 = 8, and 8 * 31 / 10 = 24.8 loses its fraction, giving 24. Blue is
  // 255 at both ends and never moves.
  EXPECT_EQ(GradientRowColour(c0, c1, 10, 9), QColor(255 - 24, 255 - 24, 255));  // step 8
  // h = 640: 64 steps, the last one (j = 63) is never reached.
  EXPECT_EQ(GradientRowColour(c0, c1, 640, 639), QColor(255 - 30, 255 - 30, 255));  // step 62
  // Row 10 gives 10 * 63 / 640, still below 1, so the first step covers rows 0 to 10.
  EXPECT_EQ(GradientRowColour(c0, c1, 640, 10), QColor(255, 255, 255));             // step 0

  QImage image(3, 640, QImage::Format_RGB32);
  {
    // The inner block ends the painter before the image's pixels are read.
    QPainter p(&image);
    FillVerticalGradient(p, image.rect(), c0, c1);
  }
  int distinct = 0;
  for (int r = 0; r < image.height(); ++r) {
    // An assertion, not an expectation, so that a wrong formula stops at its first row instead of
    // reporting hundreds.
    ASSERT_EQ(image.pixelColor(1, r), GradientRowColour(c0, c1, 640, r)) << "row " << r;
    if (r > 0 && image.pixel(1, r) != image.pixel(1, r - 1)) ++distinct;
  }
  // Steps 0 to 62 allow at most 62 changes. Neighbouring steps may also share a colour: step 1
  // gives 31 / 64, which truncates to 0 like step 0.
  EXPECT_LE(distinct, 63);
}

TEST(ViewDrawing, ShadingByPercent) {
  struct Case {
    QColor in;
    int percent;
    QColor out;
  };
  const Case cases[] = {
      {QColor(200, 100, 0), 10, QColor(220, 110, 0)},
      {QColor(240, 240, 240), 10, QColor(255, 255, 255)},  // clamped
      {QColor(240, 15, 9), -10, QColor(216, 14, 9)},       // 15 - 1.5 truncates to 14
  };
  // The change is truncated toward zero before it is added: 9 at -10 percent changes by -0.9, so
  // by nothing, and stays 9.
  for (const Case& c : cases) EXPECT_EQ(ShadeColour(c.in, c.percent), c.out) << c.percent;
}

TEST(ViewDrawing, KeyedDrawLeavesKeyPixelsAlone) {
  EnsureViewResources();
  DibBitmap lamp;
  ASSERT_TRUE(lamp.Load(PicturePath("lamp_green")));
  ASSERT_EQ(lamp.Size(), QSize(15, 15));
  const QImage source(PicturePath("lamp_green"));
  // The corner must hold the key colour, or the keyed drawing below would have nothing to leave
  // out. Setting the alpha bits on both sides compares the colour alone.
  ASSERT_EQ(source.pixel(0, 0) | 0xFF000000u, ViewColours::Key | 0xFF000000u);

  const QColor background(12, 34, 56);
  QImage keyed(20, 20, QImage::Format_RGB32);
  keyed.fill(background);
  // Copied after the fill and before any drawing, so both targets start from the same background.
  QImage opaque = keyed;
  {
    QPainter p(&keyed);
    lamp.DrawKeyed(p, 2, 3, ViewColours::Key);
  }
  {
    QPainter p(&opaque);
    lamp.DrawOpaque(p, 2, 3);
  }
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 15; ++x) {
      const bool key = (source.pixel(x, y) & 0xFFFFFFu) == (ViewColours::Key & 0xFFFFFFu);
      // Source pixel (0, 0) lands on (2, 3), and the 15 by 15 picture ends at (16, 17), inside the
      // 20 by 20 target.
      EXPECT_EQ(keyed.pixel(x + 2, y + 3), key ? background.rgb() : source.pixel(x, y))
          << x << "," << y;
      EXPECT_EQ(opaque.pixel(x + 2, y + 3), source.pixel(x, y));
    }
  }
}

TEST(ViewDrawing, PicturesHaveTheirFixedSizes) {
  EnsureViewResources();
  const std::pair<const char*, QSize> pictures[] = {
      {"tx_cap", {15, 5}},   {"rx_cap", {15, 5}},     {"tx_body", {15, 42}},
      {"rx_body", {15, 42}}, {"tx_head", {15, 65}},   {"rx_head", {15, 65}},
      {"marker", {36, 2}},   {"lamp_grey", {15, 15}}, {"lamp_green", {15, 15}},
      {"lamp_red", {15, 15}}};
  for (const auto& [name, size] : pictures) {
    // A new bitmap for each name, so a failed load can't pass on the size of the picture before
    // it.
    DibBitmap b;
    EXPECT_TRUE(b.Load(PicturePath(name))) << name;
    EXPECT_EQ(b.Size(), size) << name;
  }
  DibBitmap missing;
  EXPECT_FALSE(missing.Load(PicturePath("no_such_picture")));
}

TEST(ViewDrawing, FontsHaveTheirPixelHeightsAt96Dpi) {
  const ViewFonts fonts(96);
  EXPECT_EQ(fonts.label.pixelSize(), 8);
  EXPECT_EQ(fonts.caption.pixelSize(), 10);
  EXPECT_EQ(fonts.title.pixelSize(), 13);
  EXPECT_EQ(fonts.title.weight(), QFont::Bold);
  EXPECT_EQ(fonts.digits.pixelSize(), 16);
  // Matches 8 points at 72 to the inch: 8 * 120 / 72 = 13.3, without its fraction.
  EXPECT_EQ(ViewFonts::PixelHeight(8, 120), 13);
  // The registered digit face and the substitutes resolve to real faces.
  EXPECT_EQ(QFontInfo(fonts.digits).family(), QStringLiteral("ZodidaVudu"));
  EXPECT_EQ(QFontInfo(fonts.caption).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(QFontInfo(fonts.title).family(), QStringLiteral("Liberation Sans"));
}

// A seven-segment cell of the digit face: a top, b upper right, c lower right,
// d bottom, e lower left, f upper left, g middle, at their designed centres
// (font units of a 1000-unit em, y up from the baseline).
TEST(ViewDrawing, DigitGlyphsLightTheirSegmentsInTheirColumns) {
  struct Segment {
    char name;
    int x, y;
  };
  const Segment segments[] = {{'a', 300, 658}, {'b', 468, 504}, {'c', 468, 196}, {'d', 300, 42},
                              {'e', 132, 196}, {'f', 132, 504}, {'g', 300, 350}};
  const std::pair<char, const char*> glyphs[] = {{'0', "abcdef"}, {'1', "bc"},   {'2', "abdeg"},
                                                 {'3', "abcdg"},  {'4', "bcfg"}, {'5', "acdfg"},
                                                 {'6', "acdefg"}, {'7', "abc"},  {'8', "abcdefg"},
                                                 {'9', "abcdfg"}, {'-', "g"},    {' ', ""}};
  constexpr int kEm = 200;
  QFont font(QStringLiteral("ZodidaVudu"));
  font.setPixelSize(kEm);
  const auto render = [&font](char ch) {
    QImage image(kEm, kEm, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    // The baseline lies at row 160 of 200, which is the 800 in the probe's (800 - y).
    p.drawText(QPoint(0, kEm * 8 / 10), QString(QChar::fromLatin1(ch)));
    return image;
  };
  const auto ink = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 100; };
  const QImage eight = render('8');
  for (const auto& [ch, lit] : glyphs) {
    const QImage glyph = render(ch);
    for (const Segment& s : segments) {
      // The blank has an empty list, so the search fails for each segment and all seven points
      // must be free of ink.
      const bool expected = std::string(lit).find(s.name) != std::string::npos;
      // Segment a at (300, 658) is probed at pixel x = 60, y = 142 * 200 / 1000 = 28.
      EXPECT_EQ(ink(glyph, s.x * kEm / 1000, (800 - s.y) * kEm / 1000), expected)
          << "'" << ch << "' segment " << s.name;
    }
    // Every glyph stands where the full cell's segments are, not beside them.
    for (int y = 0; y < kEm; ++y) {
      for (int x = 0; x < kEm; ++x) {
        if (!ink(glyph, x, y)) continue;
        // The limit is looser than the 100 used for ink, so an antialiased edge of the 8 still
        // counts as covered.
        ASSERT_LT(qGray(eight.pixel(x, y)), 200) << "'" << ch << "' " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace qx4
