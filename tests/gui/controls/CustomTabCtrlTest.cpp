// The tab strip as the main window uses it: inserting, selecting, the options
// and the notification for a click on another tab.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "ScreenReadback.h"
#include "controls/CCustomTabCtrl.h"

namespace qx4 {
namespace {

// Drives a tab strip of 400 by 20 pixels through its calls, mouse clicks, keys, screen readback
// and the accessibility tree. A test starts with an empty strip and inserts its own tabs. No tab
// position is written down: Centre and Width scan the row y = 10 with HitTest, so clicks and size
// checks follow the layout of that moment and have to be asked for again after a resize, an
// insertion or a change of style. A QSignalSpy on SelectionChanged tells a user's choice, which
// notifies, from SetCurSel, which does not.
class TabStrip : public testing::Test {
 protected:
  TabStrip() {
    strip.resize(400, 20);
    strip.show();
  }
  // Scans for the first pixel that hits the tab, then on to its last: a tab hit from x = 50 to 99
  // gives 74. Without a hit the result is (-1, -1), which lies outside the strip. The index must
  // be a tab's, since -1 is HitTest's own answer for a place without one.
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
  // Counts the pixels that hit the tab, so a part covered by the arrows does not count and a tab
  // without a hit has width 0.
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
  // The rows share one strip, so their order matters: after the first two insertions there are 2
  // tabs, which makes 3 a bad index while 2 still appends.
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
  // Three of the six insertions succeed; a refused one must leave no tab behind.
  ASSERT_EQ(strip.GetItemCount(), 3);
  EXPECT_EQ(strip.ItemText(0), "Measures");
  // The second insertion at 0 pushed this tab from 0 to 1.
  EXPECT_EQ(strip.ItemText(1), "Configuration");
  EXPECT_EQ(strip.ItemValue(2), 7u);
}

TEST_F(TabStrip, OnlyAClickOnAnotherTabNotifies) {
  strip.InsertItem(0, QStringLiteral("Measures"), 0);
  strip.InsertItem(1, QStringLiteral("Configuration"), 0);
  // Attached after the insertions, so the counts below start from the SetCurSel call.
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
  // Tab 1 is now the current one, so the same click that notified before must stay silent.
  QTest::mouseClick(&strip, Qt::LeftButton, {}, Centre(1));
  EXPECT_EQ(notified.count(), 1);
}

TEST_F(TabStrip, OptionsEqualWidthsAndArrowsOnlyWhenNeeded) {
  strip.InsertItem(0, QStringLiteral("Measures"), 0);
  strip.InsertItem(1, QStringLiteral("Configuration"), 0);
  EXPECT_LT(Width(0), Width(1));
  const QPoint rightEnd(strip.width() - 3, 10);
  EXPECT_EQ(strip.HitTest(rightEnd), -1);  // the arrows

  // The first argument names the flags to take away, the second those to add.
  strip.ModifyStyle(0, CCustomTabCtrl::kEqualWidths | CCustomTabCtrl::kArrowsWhenNeeded);
  EXPECT_EQ(Width(0), Width(1));
  // Tabs that just fit leave no room for arrows; one pixel less and the arrows come.
  strip.resize(Width(0) + Width(1), 20);
  // With two tabs of 90 pixels the strip is 180 wide and x = 179 still belongs to tab 1; at 179
  // wide, the last pixel goes to the arrows.
  EXPECT_EQ(strip.HitTest(QPoint(strip.width() - 1, 10)), 1);
  strip.resize(strip.width() - 1, 20);
  EXPECT_EQ(strip.HitTest(QPoint(strip.width() - 1, 10)), -1);
  // Back to two tab widths, where the arrows stayed away before: if they show now, it is the
  // missing flag that brings them.
  strip.resize(Width(0) * 2, 20);
  strip.ModifyStyle(CCustomTabCtrl::kArrowsWhenNeeded, 0);
  EXPECT_EQ(strip.Style(), CCustomTabCtrl::kEqualWidths);
  EXPECT_EQ(strip.HitTest(QPoint(strip.width() - 1, 10)), -1);
}

TEST_F(TabStrip, ColoursFollowAChangeOfTheStyle) {
  strip.InsertItem(0, QStringLiteral("Measures"), 0);
  strip.InsertItem(1, QStringLiteral("Configuration"), 0);
  strip.SetCurSel(1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
  // Two pixels or so from the tab's left edge and near its top, to read the fill and not a letter
  // of the caption.
  const QPoint inside(Centre(1).x() - Width(1) / 2 + 2, 3);
  QPalette changed = strip.palette();
  // The selected tab is filled with the palette's Base colour, hence SetCurSel(1) above.
  changed.setColor(QPalette::Base, QColor(10, 200, 10));
  strip.setPalette(changed);
  EXPECT_EQ(test::OnScreen(strip).pixelColor(inside), QColor(10, 200, 10));
}

// Each drawn tab is a page tab of its own for a screen reader: named by its
// text, placed where it is drawn, selected as shown, and a press on another
// tab selects it as a click would.
TEST_F(TabStrip, EachTabIsANamedPressablePageTab) {
  strip.InsertItem(0, QStringLiteral("Measures"), 0);
  strip.InsertItem(1, QStringLiteral("Configuration"), 0);
  strip.SetCurSel(0);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&strip);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::PageTabList);
  ASSERT_EQ(list->childCount(), 2);
  QAccessibleInterface* tab[2];
  for (int i = 0; i < 2; ++i) {
    tab[i] = list->child(i);
    ASSERT_NE(tab[i], nullptr) << i;
    EXPECT_EQ(list->indexOfChild(tab[i]), i);
    EXPECT_EQ(tab[i]->parent(), list);
    EXPECT_EQ(tab[i]->role(), QAccessible::PageTab);
    EXPECT_EQ(tab[i]->text(QAccessible::Name), strip.ItemText(i));
    // Rebuilds the tab's place on the screen from the hit tests, independently of what the
    // accessibility interface reports.
    const QRect drawn(strip.mapToGlobal(QPoint(Centre(i).x() - Width(i) / 2, 0)),
                      QSize(Width(i), strip.height()));
    // Halving rounds down: a tab from 0 to 79 has centre 39 and width 80, so its left edge comes
    // out as -1. One pixel of difference is therefore allowed.
    EXPECT_LE(std::abs(tab[i]->rect().center().x() - drawn.center().x()), 1) << i;
    EXPECT_EQ(tab[i]->rect().width(), Width(i)) << i;
  }
  EXPECT_TRUE(tab[0]->state().selected);
  EXPECT_FALSE(tab[1]->state().selected);

  QSignalSpy notified(&strip, &CCustomTabCtrl::SelectionChanged);
  // Tab 0 is selected already, so pressing it must be as silent as clicking it.
  tab[0]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(notified.count(), 0);
  tab[1]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(strip.GetCurSel(), 1);
  ASSERT_EQ(notified.count(), 1);
  EXPECT_EQ(notified[0][0].toInt(), 1);
  EXPECT_EQ(notified[0][1].toString(), "Configuration");
  EXPECT_TRUE(tab[1]->state().selected);
  EXPECT_FALSE(tab[0]->state().selected);

  // A tab inserted later is there too, and the others follow their places.
  strip.InsertItem(0, QStringLiteral("Log"), 0);
  ASSERT_EQ(list->childCount(), 3);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Log");
  EXPECT_EQ(list->child(2)->text(QAccessible::Name), "Configuration");
  // The selection belongs to the tab and not to its number: "Configuration" moved from 1 to 2 and
  // stays selected.
  EXPECT_TRUE(list->child(2)->state().selected);
}

// The strip is reached with Tab and its arrows choose a tab, each choice
// notified as a click's is and told to a screen reader as the focused tab.
TEST_F(TabStrip, TheKeysChooseATab) {
  strip.InsertItem(0, QStringLiteral("Measures"), 0);
  strip.InsertItem(1, QStringLiteral("Configuration"), 1);
  strip.SetCurSel(0);
  EXPECT_TRUE(strip.focusPolicy() & Qt::TabFocus);
  strip.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&strip));
  strip.setFocus();
  QSignalSpy changed(&strip, &CCustomTabCtrl::SelectionChanged);
  struct Case {
    Qt::Key key;
    int selected;
  };
  // Each key starts from the tab the one before left. The second Right stays on the last tab
  // instead of going round, and Up changes nothing.
  const Case cases[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 1}, {Qt::Key_Left, 0},
                        {Qt::Key_End, 1},   {Qt::Key_Home, 0},  {Qt::Key_Up, 0}};
  int notified = 0;
  for (const Case& c : cases) {
    const int before = strip.GetCurSel();
    QTest::keyClick(&strip, c.key);
    EXPECT_EQ(strip.GetCurSel(), c.selected) << c.key;
    // Four of the six keys change the tab, so the count ends at 4; a key without effect must not
    // notify.
    if (c.selected != before) ++notified;
    EXPECT_EQ(changed.count(), notified) << c.key;
  }
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&strip);
  // The loop ends on tab 0, so this moves to tab 1 and the focused state must move along.
  QTest::keyClick(&strip, Qt::Key_Right);
  EXPECT_TRUE(face->child(1)->state().focused);
  EXPECT_FALSE(face->child(0)->state().focused);
}

}  // namespace
}  // namespace qx4
