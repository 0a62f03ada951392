// The drop-down list with unavailable entries, driven with keys and the mouse.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <set>
#include <vector>

#include "ScreenReadback.h"
#include "pages/CUnavailableItemComboBox.h"

namespace qx4 {
namespace {

class UnavailableCombo : public testing::Test {
 protected:
  QAbstractItemView* OpenList() {
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    return list;
  }
  static QRect Row(QAbstractItemView* list, int row) {
    return list->visualRect(list->model()->index(row, 0));
  }

  UnavailableCombo() {
    window.resize(220, 60);
    combo = new CUnavailableItemComboBox(&window);
    combo->setGeometry(10, 10, 180, 24);
    for (const char* t : {"", "Beams Status Array", "Top Beam Dark", "Top Beam Light",
                          "Bottom Beam Dark", "Bottom Beam Light"}) {
      combo->addItem(QString::fromLatin1(t));
    }
    // Entries 0, 1 and 4 are unavailable: two at the top, where Home and Up must stop short, and
    // one in the middle that Down and Up must jump over.
    for (int i = 0; i < combo->count(); ++i) combo->SetItemAvailable(i, i >= 2 && i != 4);
    // Adding the first entry to an empty combo box makes it current, so the selection has to be
    // removed again.
    combo->setCurrentIndex(-1);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    combo->setFocus();
  }

  QWidget window;
  // The window is its parent and deletes it.
  CUnavailableItemComboBox* combo;
};

TEST_F(UnavailableCombo, KeysSkipUnavailableEntries) {
  struct Case {
    int from;
    Qt::Key key;
    int to;  // -2: nothing changes and no notification
  };
  const Case cases[] = {
      {-1, Qt::Key_Down, 2}, {-1, Qt::Key_Right, 2}, {-1, Qt::Key_Up, 2},    {-1, Qt::Key_Left, 2},
      {-1, Qt::Key_Home, 2}, {-1, Qt::Key_End, 5},   {3, Qt::Key_Down, 5},   {5, Qt::Key_Up, 3},
      {3, Qt::Key_Left, 2},  {2, Qt::Key_Up, -2},    {5, Qt::Key_Right, -2}, {5, Qt::Key_Home, 2},
  };
  for (const Case& c : cases) {
    combo->setCurrentIndex(c.from);
    QSignalSpy changed(combo, &CUnavailableItemComboBox::SelectionChanged);
    QTest::keyClick(combo, c.key);
    const int expected = c.to == -2 ? c.from : c.to;
    EXPECT_EQ(combo->currentIndex(), expected) << c.from << " key " << c.key;
    EXPECT_EQ(changed.count(), c.to == -2 ? 0 : 1) << c.from << " key " << c.key;
  }

  // The wheel and PageDown skip them too, through the entries' enabled flags.
  combo->setCurrentIndex(3);
  const QPointF at = combo->rect().center();
  QWheelEvent down(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(combo, &down);
  EXPECT_EQ(combo->currentIndex(), 5);
  combo->setCurrentIndex(3);
  QTest::keyClick(combo, Qt::Key_PageDown);
  EXPECT_NE(combo->currentIndex(), 4);
  EXPECT_TRUE(combo->IsItemEnabled(combo->currentIndex()));
}

TEST_F(UnavailableCombo, NoKeyMovesAListWithoutAvailableEntries) {
  for (int i = 0; i < combo->count(); ++i) combo->SetItemAvailable(i, false);
  QSignalSpy changed(combo, &CUnavailableItemComboBox::SelectionChanged);
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_Left,
                      Qt::Key_Right, Qt::Key_PageDown, Qt::Key_T}) {
    QTest::keyClick(combo, key);
    EXPECT_EQ(combo->currentIndex(), -1) << key;
  }
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(combo->IsItemEnabled(combo->count()));  // beyond the list counts as available
}

TEST_F(UnavailableCombo, TypingSelectsOnlyAvailableEntries) {
  QSignalSpy changed(combo, &CUnavailableItemComboBox::SelectionChanged);
  // Entry 5 also starts with B and is available, yet with nothing selected the press is expected
  // to leave the list as it is.
  QTest::keyClick(combo,
                  Qt::Key_B);  // "Beams Status Array" is unavailable; so is "Bottom Beam Dark"
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(changed.count(), 0);
  // This change made by code is not notified: the final count of 2 comes from the B and T presses
  // below.
  combo->setCurrentIndex(4);
  QTest::keyClick(combo, Qt::Key_B);  // from "Bottom Beam Dark" the next is "Bottom Beam Light"
  EXPECT_EQ(combo->currentIndex(), 5);
  // The search wraps past the end: from 5 it comes round to 2, the first entry that starts with T.
  QTest::keyClick(combo, Qt::Key_T);
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(UnavailableCombo, OpenListSwallowsPressesOnUnavailableEntries) {
  combo->setCurrentIndex(2);
  QSignalSpy changed(combo, &CUnavailableItemComboBox::SelectionChanged);
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QPoint unavailable = list->visualRect(list->model()->index(4, 0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, unavailable);
  // A double click is a separate event from a press, so it needs its own check that the list
  // neither closes nor selects.
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, unavailable);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(changed.count(), 0);

  const QPoint available = list->visualRect(list->model()->index(5, 0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, available);
  EXPECT_EQ(combo->currentIndex(), 5);
  // The count is asserted first because the next line reads the first signal's argument.
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toInt(), 5);
}

TEST_F(UnavailableCombo, AConfirmedUnavailableEntryIsUndone) {
  combo->setCurrentIndex(3);
  combo->setCurrentIndex(1);  // unavailable, as the platform may leave it at a confirmation
  QSignalSpy changed(combo, &CUnavailableItemComboBox::SelectionChanged);
  // Emitted by hand to stand in for a confirmation in the list. The undo waits for the event loop,
  // so the count is still 0 right after it; then entry 3, the last available one, returns and is
  // notified once.
  emit combo->activated(1);
  EXPECT_EQ(changed.count(), 0);  // undone once the confirmation is over
  QApplication::processEvents();
  EXPECT_EQ(combo->currentText(), "Top Beam Light");
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toInt(), 3);
}

TEST_F(UnavailableCombo, UnavailableEntriesAreGreyOnScreenAlsoUnderThePointer) {
  // Pixels of an RGB32 image read back with full alpha, so the colour needs it too before the two
  // can be equal.
  const QRgb grey = CUnavailableItemComboBox::kUnavailableText | 0xFF000000u;
  const auto hasGrey = [grey](const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == grey) return true;
    return false;
  };
  combo->setCurrentIndex(4);  // the closed field shows an unavailable entry
  EXPECT_TRUE(hasGrey(test::OnScreen(*combo)));
  combo->setCurrentIndex(5);
  // The counter-check: with an available entry showing, no grey is found, so the match above came
  // from the entry's text and not from the frame or arrow.
  EXPECT_FALSE(hasGrey(test::OnScreen(*combo)));

  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QRect row = list->visualRect(list->model()->index(4, 0));
  QTest::mouseMove(list->viewport(), row.center());
  const QImage shown = test::OnScreen(*list->viewport()).copy(row);
  const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
  EXPECT_TRUE(hasGrey(shown));
  // A pixel in the row's corner lies clear of the text and shows the background. The available row
  // below does take the highlight, which proves that the pointer's move has an effect at all.
  EXPECT_NE(shown.pixelColor(1, 1), highlight);
  const QRect availableRow = list->visualRect(list->model()->index(3, 0));
  QTest::mouseMove(list->viewport(), availableRow.center());
  EXPECT_EQ(test::OnScreen(*list->viewport()).copy(availableRow).pixelColor(1, 1), highlight);
  combo->hidePopup();
}

// The pointer passed over an available entry, then the button goes down and
// up on an unavailable one: nothing is chosen, the list stays open.
TEST_F(UnavailableCombo, AClickOnAnUnavailableEntryChangesNothing) {
  // The popup ignores a release within a double-click time of its opening:
  // this click comes later, as a user's does.
  const int doubleClick = QApplication::doubleClickInterval();
  QApplication::setDoubleClickInterval(0);
  combo->setCurrentIndex(2);
  QSignalSpy changed(combo, &CUnavailableItemComboBox::SelectionChanged);
  QAbstractItemView* list = OpenList();
  QTest::mouseMove(list->viewport(), Row(list, 5).center());
  EXPECT_EQ(list->currentIndex().row(), 5) << "the hover moved the list's row";
  QTest::mouseMove(list->viewport(), Row(list, 1).center());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, Row(list, 1).center());
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(changed.count(), 0);
  combo->hidePopup();
  QApplication::setDoubleClickInterval(doubleClick);
}

// In the open list End, Home and letters follow the closed control's table.
TEST_F(UnavailableCombo, TheOpenListFollowsTheKeyTable) {
  combo->addItem(QStringLiteral("Transitions Dark"));  // 6, unavailable: the last entry
  combo->SetItemAvailable(6, false);
  struct Case {
    int from;
    Qt::Key key;
    int to;
  };
  const Case cases[] = {
      {3, Qt::Key_End, 5},   // the last entry is unavailable
      {5, Qt::Key_Home, 2},  // the first two are
      {2, Qt::Key_B, 2},     // the next "B" is "Bottom Beam Dark", unavailable
      {4, Qt::Key_B, 5},     // from it, "Bottom Beam Light"
      {2, Qt::Key_T, 3},     // "Top Beam Light"
      {3, Qt::Key_T, 3},     // the next "T", "Transitions Dark", is unavailable
  };
  for (const Case& c : cases) {
    combo->setCurrentIndex(c.from);
    QAbstractItemView* list = OpenList();
    list->setCurrentIndex(list->model()->index(c.from, 0));
    QTest::keyClick(list, c.key);
    EXPECT_EQ(list->currentIndex().row(), c.to) << c.from << " key " << c.key;
    combo->hidePopup();
  }
}

// Unavailable entries of an enabled control lie on the window colour, and each
// row is tall enough for the text's descenders.
TEST_F(UnavailableCombo, TheOpenListDrawsWholeTextOnTheWindowColour) {
  combo->setItemText(5, QStringLiteral("Contig. jpqy"));
  QAbstractItemView* list = OpenList();
  const QRect unavailable = Row(list, 4);
  const QImage shown = test::OnScreen(*list->viewport());
  EXPECT_EQ(shown.pixelColor(unavailable.right() - 2, unavailable.center().y()),
            list->palette().color(QPalette::Active, QPalette::Base));
  for (int row = 0; row < combo->count(); ++row) {
    EXPECT_GE(Row(list, row).height(), list->fontMetrics().height() + 2 * 2) << row;
  }
  combo->hidePopup();
}

// A screen reader sees each entry of the open list, the greyed ones unavailable,
// and pressing one chooses it as a click does.
TEST_F(UnavailableCombo, TheOpenListTellsAScreenReaderWhichEntriesAreUnavailable) {
  combo->setCurrentIndex(2);
  QAbstractItemView* list = OpenList();
  QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(entries, nullptr);
  EXPECT_EQ(entries->role(), QAccessible::List);
  ASSERT_EQ(entries->childCount(), combo->count());
  for (int i = 0; i < combo->count(); ++i) {
    QAccessibleInterface* entry = entries->child(i);
    ASSERT_NE(entry, nullptr) << i;
    EXPECT_EQ(entry->role(), QAccessible::ListItem);
    EXPECT_EQ(entry->text(QAccessible::Name), combo->itemText(i));
    EXPECT_EQ(entry->state().disabled, !combo->IsItemEnabled(i)) << i;
    EXPECT_EQ(entries->indexOfChild(entry), i);
  }
  QSignalSpy changed(combo, &CUnavailableItemComboBox::SelectionChanged);
  entries->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_TRUE(list->isVisible());
  entries->child(5)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(combo->currentIndex(), 5);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(changed.count(), 1);
}

// The style caches each drawing under the palette's key: a control that
// showed an unavailable entry with a new palette at every paint filled the
// cache by one entry a repaint (the memory a connect and disconnect cost).
TEST_F(UnavailableCombo, AnUnavailableEntryIsDrawnWithTheSamePaletteEveryTime) {
  struct KeyRecorder : QProxyStyle {
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
      keys.push_back(option->palette.cacheKey());
      QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    mutable std::vector<qint64> keys;
  };
  auto* style = new KeyRecorder;
  combo->setStyle(style);
  combo->setCurrentIndex(1);  // unavailable
  combo->setEnabled(false);
  for (int i = 0; i < 3; ++i) combo->grab();
  ASSERT_GE(style->keys.size(), 3u);
  EXPECT_EQ(std::set<qint64>(style->keys.begin(), style->keys.end()).size(), 1u);
  combo->setStyle(nullptr);
  delete style;
}

}  // namespace
}  // namespace qx4
