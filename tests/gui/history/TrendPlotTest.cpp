// The time marks under the trend lines, drawn offscreen.
#include <gtest/gtest.h>

#include <QImage>

#include "history-view/TrendPlot.h"

namespace qx4 {
namespace {

// Whether any pixel of the bottom text band, between columns from and to, is
// as dark as the figures.
bool FiguresBetween(const QImage& image, int from, int to) {
  for (int y = image.height() / 2; y < image.height() - 1; ++y)
    for (int x = from; x <= to; ++x)
      if (qGray(image.pixel(x, y)) < 160) return true;
  return false;
}

// A mark whose seconds would be cut by the left edge shows no figures at all;
// the others show theirs, left of the mark.
TEST(TrendPlot, MarksShowWholeFiguresOnly) {
  TrendPlot plot;
  plot.resize(400, 90);
  plot.Show({}, {}, 100, QString(), QString());
  plot.ShowTicks({{6, QStringLiteral("35.9 s")}, {300, QStringLiteral("38.6 s")}});
  const QImage shown = plot.grab().toImage();
  EXPECT_FALSE(FiguresBetween(shown, 1, 5));
  EXPECT_TRUE(FiguresBetween(shown, 250, 299));
}

}  // namespace
}  // namespace qx4
