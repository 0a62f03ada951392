// The tab strip as the main window uses it: inserting, selecting, the options
// and the notification for a click on another tab.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "controls/CCustomTabCtrl.h"

namespace qx4 {
namespace {

class TabStrip : public testing::Test {
 protected:
  TabStrip() {
    strip.resize(400, 20);
    strip.show();
  }
  QPoint Centre(int index) const {
    for (int x = 0; x < strip.width(); ++x) {
      if (strip.HitTest(QPoint(x, 10)) == index) {
        int end = x;
        while (strip.HitTest(QPoint(end + 1, 10)) == index) ++end;
        return {(x + end) / 2, 10};
      }
    }
    return {-1, -1};
  }
  int Width(int index) const {
    int w = 0;
    for (int x = 0; x < strip.width(); ++x) w += strip.HitTest(QPoint(x, 10)) == index ? 1 : 0;
    return w;
  }
  CCustomTabCtrl strip;
};

TEST_F(TabStrip, InsertReturnsTheIndexOrItsErrors) {
  const QString longest(CCustomTabCtrl::kMaxTextLength, QLatin1Char('x'));
  struct Case {
    int index;
    QString text;
    int result;
  };
  const Case cases[] = {
      {0, QStringLiteral("Configuration"), 0},
      {0, QStringLiteral("Measures"), 0},  // before the first
      {3, QStringLiteral("beyond"), CCustomTabCtrl::kBadIndex},
      {-1, QStringLiteral("before"), CCustomTabCtrl::kBadIndex},
      {2, longest + QLatin1Char('x'), CCustomTabCtrl::kTextTooLong},
      {2, longest, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(strip.InsertItem(c.index, c.text, 7), c.result) << c.text.toStdString();
  ASSERT_EQ(strip.GetItemCount(), 3);
  EXPECT_EQ(strip.ItemText(0), "Measures");
  EXPECT_EQ(strip.ItemText(1), "Configuration");
  EXPECT_EQ(strip.ItemValue(2), 7u);
}

TEST_F(TabStrip, OnlyAClickOnAnotherTabNotifies) {
  strip.InsertItem(0, QStringLiteral("Measures"), 0);
  strip.InsertItem(1, QStringLiteral("Configuration"), 0);
  QSignalSpy notified(&strip, &CCustomTabCtrl::SelectionChanged);
  strip.SetCurSel(0);
  EXPECT_EQ(notified.count(), 0);

  QTest::mouseClick(&strip, Qt::LeftButton, {}, Centre(0));
  EXPECT_EQ(notified.count(), 0);
  QTest::mouseClick(&strip, Qt::LeftButton, {}, Centre(1));
  ASSERT_EQ(notified.count(), 1);
  EXPECT_EQ(notified[0][0].toInt(), 1);
  EXPECT_EQ(notified[0][1].toString(), "Configuration");
  EXPECT_EQ(strip.GetCurSel(), 1);
  QTest::mouseClick(&strip, Qt::LeftButton, {}, Centre(1));
  EXPECT_EQ(notified.count(), 1);
}

TEST_F(TabStrip, OptionsEqualWidthsAndArrowsOnlyWhenNeeded) {
  strip.InsertItem(0, QStringLiteral("Measures"), 0);
  strip.InsertItem(1, QStringLiteral("Configuration"), 0);
  EXPECT_LT(Width(0), Width(1));
  const QPoint rightEnd(strip.width() - 3, 10);
  EXPECT_EQ(strip.HitTest(rightEnd), -1);  // the arrows

  strip.ModifyStyle(0, CCustomTabCtrl::kEqualWidths | CCustomTabCtrl::kArrowsWhenNeeded);
  EXPECT_EQ(Width(0), Width(1));
  // Both tabs fit: no arrows, and the strip's right end is empty.
  EXPECT_EQ(strip.HitTest(QPoint(Centre(1).x(), 10)), 1);
  strip.resize(60, 20);
  EXPECT_EQ(strip.HitTest(QPoint(strip.width() - 3, 10)), -1);
  strip.ModifyStyle(CCustomTabCtrl::kEqualWidths, 0);
  EXPECT_EQ(strip.Style(), CCustomTabCtrl::kArrowsWhenNeeded);
}

}  // namespace
}  // namespace qx4
