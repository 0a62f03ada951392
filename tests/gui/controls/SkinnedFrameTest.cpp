// The skinned frame: its pictures, the drawn menu titles and the caption buttons.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <map>

#include "ScreenReadback.h"
#include "controls/CSkinnedFrame.h"
#include "controls/ControlResources.h"
#include "view/DibBitmap.h"

namespace qx4 {
namespace {

// Puts a label and two menus into a 600 by 300 window, lets ApplySkin make it frameless with a
// drawn header and footer, and uses it as a person would. Mouse events go to the native window
// through W(), keys to the frame or to the open menu. The results are read from the frame's own
// rectangles, from pixels on the screen and from the accessibility tree. Title 0 is File and title
// 1 is Help, in the order of the AddMenu calls. The hovered title is one state which the pointer,
// the keys and the closing of a menu all change.
class SkinnedFrame : public testing::Test {
 protected:
  // The label must exist before ApplySkin, which moves it down to make room for the header. The
  // label and the menus have the frame as parent, which deletes them. The check at the end is an
  // EXPECT because a fatal assertion cannot be used in a constructor.
  SkinnedFrame() {
    frame.resize(600, 300);
    child = new QLabel(QStringLiteral("client"), &frame);
    child->setGeometry(7, 5, 100, 20);
    file = new QMenu(QStringLiteral("&File"), &frame);
    file->addAction(QStringLiteral("&Open"));
    help = new QMenu(QStringLiteral("&Help"), &frame);
    help->addAction(QStringLiteral("&Guide"));
    frame.AddMenu(file);
    frame.AddMenu(help);
    frame.ApplySkin();
    frame.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
  }
  // The handle exists once the frame has been shown. Events sent to it carry window coordinates,
  // and Qt finds the widget under the point itself.
  QWindow* W() { return frame.windowHandle(); }

  CSkinnedFrame frame;
  QLabel* child;
  QMenu* file;
  QMenu* help;
};

TEST_F(SkinnedFrame, MakesRoomForHeaderAndFooter) {
  // The 300 pixels asked for remain for the contents; header and footer come on top.
  EXPECT_EQ(frame.height(), 300 + CSkinnedFrame::kHeaderHeight + CSkinnedFrame::kFooterHeight);
  EXPECT_EQ(child->pos(), QPoint(7, 5 + CSkinnedFrame::kHeaderHeight));
  EXPECT_TRUE(frame.windowFlags() & Qt::FramelessWindowHint);
  const QRect f = frame.MenuTitleRect(0);
  const QRect h = frame.MenuTitleRect(1);
  EXPECT_EQ(f.left(), 10);
  // QRect's right() is the last column inside, so a title from 10 to 39 puts the next at 39 + 1 +
  // 10 = 50.
  EXPECT_EQ(h.left(), f.right() + 1 + 10);
  // A quarter of the header's height is the middle of its upper half.
  EXPECT_NEAR((f.top() + f.bottom() + 1) / 2.0, CSkinnedFrame::kHeaderHeight / 4.0,
              1.0);  // upper half
  // In a frame 600 wide the last column is 599, so the close button ends at 598 and leaves one
  // column free.
  EXPECT_EQ(frame.CaptionButtonRect(CSkinnedFrame::Close).right(), frame.width() - 2);
}

TEST_F(SkinnedFrame, HoveredTitleIsWhiteOnBlueOnScreen) {
  const QRect f = frame.MenuTitleRect(0);
  // Pixels read from the screen are opaque, so the colour needs a full alpha byte to compare
  // equal.
  const QRgb blue = CSkinnedFrame::kHoverBackground | 0xFF000000u;
  EXPECT_NE(test::OnScreen(frame).pixel(f.left() + 1, f.top() + 1), blue);
  QTest::mouseMove(W(), f.center());
  EXPECT_EQ(frame.HoveredTitle(), 0);
  const QImage shown = test::OnScreen(frame);
  EXPECT_EQ(shown.pixel(f.left() + 1, f.top() + 1), blue);
  bool white = false;
  // Looks along the middle row for one bright pixel; smoothed letters need not reach pure white,
  // so 200 of 255 is enough.
  for (int x = f.left(); x <= f.right(); ++x) white |= qGray(shown.pixel(x, f.center().y())) > 200;
  EXPECT_TRUE(white);
  // A point below the titles, so that none is hovered.
  QTest::mouseMove(W(), QPoint(300, 60));
  EXPECT_EQ(frame.HoveredTitle(), -1);
  EXPECT_NE(test::OnScreen(frame).pixel(f.left() + 1, f.top() + 1), blue);
}

TEST_F(SkinnedFrame, TitlesOpenTheirMenusByPointerAndByAltLetter) {
  QTest::mouseClick(W(), Qt::LeftButton, {}, frame.MenuTitleRect(1).center());
  EXPECT_TRUE(help->isVisible());
  // bottomLeft() is still inside the title; one pixel further down, the menu touches it without
  // covering it.
  EXPECT_EQ(help->pos(), frame.mapToGlobal(frame.MenuTitleRect(1).bottomLeft() + QPoint(0, 1)));
  help->hide();
  QTest::keyClick(&frame, Qt::Key_F, Qt::AltModifier);
  EXPECT_TRUE(file->isVisible());
  // Closed again, the title no longer shows as hovered, though no pointer left it.
  const QRect f = frame.MenuTitleRect(0);
  // A title counts as hovered while its menu is open, even when a key opened it.
  EXPECT_EQ(test::OnScreen(frame).pixel(f.left() + 1, f.top() + 1),
            CSkinnedFrame::kHoverBackground | 0xFF000000u);
  file->hide();
  EXPECT_EQ(frame.HoveredTitle(), -1);
  EXPECT_NE(test::OnScreen(frame).pixel(f.left() + 1, f.top() + 1),
            CSkinnedFrame::kHoverBackground | 0xFF000000u);
}

// As with a menu bar: F10 opens the first menu, Left and Right walk the titles.
TEST_F(SkinnedFrame, F10OpensTheFirstMenuAndTheArrowsItsNeighbours) {
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  QTest::keyClick(&frame, Qt::Key_F10);
  ASSERT_TRUE(file->isVisible());
  // The open menu gets the key, and the frame has to close it and open the neighbour.
  QTest::keyClick(file, Qt::Key_Right);
  EXPECT_FALSE(file->isVisible());
  ASSERT_TRUE(help->isVisible());
  EXPECT_EQ(frame.HoveredTitle(), 1);
  QTest::keyClick(help, Qt::Key_Right);  // round from the last to the first
  EXPECT_TRUE(file->isVisible());
  // Left goes round as well, from the first title to the last.
  QTest::keyClick(file, Qt::Key_Left);
  EXPECT_TRUE(help->isVisible());
  help->hide();
}

TEST_F(SkinnedFrame, CaptionButtonsActOnReleaseOverTheThirdPressed) {
  const QPoint minimize = frame.CaptionButtonRect(CSkinnedFrame::Minimize).center();
  const QPoint maximize = frame.CaptionButtonRect(CSkinnedFrame::Maximize).center();
  const QPoint close = frame.CaptionButtonRect(CSkinnedFrame::Close).center();

  // Pressed on close, released over maximize: nothing.
  QTest::mousePress(W(), Qt::LeftButton, {}, close);
  QTest::mouseRelease(W(), Qt::LeftButton, {}, maximize);
  // Handles pending events first, so that a close that was merely posted would show here.
  QApplication::processEvents();
  EXPECT_TRUE(frame.isVisible());
  EXPECT_FALSE(frame.isMaximized());

  QTest::mouseClick(W(), Qt::LeftButton, {}, maximize);
  EXPECT_TRUE(frame.isMaximized());
  // Asked for again, because the button moved with the right edge of the maximized window.
  QTest::mouseClick(W(), Qt::LeftButton, {},
                    frame.CaptionButtonRect(CSkinnedFrame::Maximize).center());
  EXPECT_FALSE(frame.isMaximized());
  // The rectangle taken at the start holds again, as the window is back at its former size.
  QTest::mouseClick(W(), Qt::LeftButton, {}, minimize);
  EXPECT_TRUE(frame.isMinimized());
  frame.showNormal();
  QTest::mouseClick(W(), Qt::LeftButton, {},
                    frame.CaptionButtonRect(CSkinnedFrame::Close).center());
  QApplication::processEvents();
  EXPECT_FALSE(frame.isVisible());
}

// The drawn titles and caption buttons are there for a screen reader too:
// named, where they are drawn, and pressable.
TEST_F(SkinnedFrame, DrawnTitlesAndCaptionButtonsAreNamedAndPressable) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&frame);
  ASSERT_NE(window, nullptr);
  // Collected by name, so the order of the children does not matter; the test needs the names to
  // differ.
  std::map<QString, QAccessibleInterface*> byName;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* c = window->child(i);
    ASSERT_NE(c, nullptr) << i;
    EXPECT_EQ(window->indexOfChild(c), i);
    EXPECT_EQ(c->parent(), window);
    byName[c->text(QAccessible::Name)] = c;
  }
  const struct {
    const char* name;
    QRect drawn;
  } items[] = {
      {"File", frame.MenuTitleRect(0)},
      {"Help", frame.MenuTitleRect(1)},
      {"Minimize", frame.CaptionButtonRect(CSkinnedFrame::Minimize)},
      {"Maximize", frame.CaptionButtonRect(CSkinnedFrame::Maximize)},
      {"Close", frame.CaptionButtonRect(CSkinnedFrame::Close)},
      {"client", child->geometry()},
  };
  for (const auto& item : items) {
    ASSERT_TRUE(byName.count(item.name)) << item.name;
    // Accessibility rectangles are in screen coordinates, the frame's own in window coordinates.
    EXPECT_EQ(byName[item.name]->rect(),
              QRect(frame.mapToGlobal(item.drawn.topLeft()), item.drawn.size()))
        << item.name;
  }

  // Each title holds its menu, named as it is titled.
  for (auto [title, menu] : {std::pair{"File", file}, std::pair{"Help", help}}) {
    QAccessibleInterface* t = byName[title];
    ASSERT_EQ(t->childCount(), 1) << title;
    // The child must be the menu's own interface, not a second description of it.
    EXPECT_EQ(t->child(0), QAccessible::queryAccessibleInterface(menu)) << title;
    EXPECT_EQ(t->child(0)->role(), QAccessible::PopupMenu) << title;
    EXPECT_EQ(t->child(0)->text(QAccessible::Name).toStdString(), title);
    EXPECT_EQ(t->indexOfChild(t->child(0)), 0);
  }
  EXPECT_EQ(byName["Minimize"]->childCount(), 0);

  QAccessibleActionInterface* press = byName["Help"]->actionInterface();
  ASSERT_NE(press, nullptr);
  press->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(help->isVisible());
  help->hide();
  QAccessibleInterface* maximize = byName["Maximize"];
  maximize->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(frame.isMaximized());
  // The same interface answers with the new name, so the name follows the window's state and is
  // not fixed when the interface is made.
  EXPECT_EQ(maximize->text(QAccessible::Name), "Restore");
}

// A window too large for the screen loses its maximise box: its third shows
// the banner behind it, lights up for no pointer and ignores a click, while
// the other two keep their places and work.
TEST_F(SkinnedFrame, WithoutTheMaximizeBoxItsThirdShowsTheBannerAndDoesNothing) {
  const QRect minimize = frame.CaptionButtonRect(CSkinnedFrame::Minimize);
  const QRect maximize = frame.CaptionButtonRect(CSkinnedFrame::Maximize);
  const QRect close = frame.CaptionButtonRect(CSkinnedFrame::Close);
  // Taken with all three buttons present, as the reference for the two that must not change.
  const QImage before = test::OnScreen(frame);
  frame.RemoveMaximizeBox();
  EXPECT_FALSE(frame.HasMaximizeBox());

  DibBitmap banner;
  ASSERT_TRUE(banner.Load(FramePicturePath("header_banner")));
  // The banner ends at the frame's right edge: one 400 wide in a frame of 600 starts at x = 200,
  // so a button at x = 560 covers the picture from x = 360. Subtracting bannerAt makes that
  // conversion.
  const QPoint bannerAt(frame.width() - banner.Size().width(), 0);
  // QImage compares unequal when the formats differ, hence the conversion.
  const QImage behind =
      banner.Image().copy(maximize.translated(-bannerAt)).convertToFormat(QImage::Format_RGB32);
  // Once with the pointer elsewhere and once on the removed button's place; both must look the
  // same.
  for (const QPoint& hover : {QPoint(300, 60), maximize.center()}) {
    QTest::mouseMove(W(), hover);
    const QImage shown = test::OnScreen(frame);
    EXPECT_EQ(shown.copy(maximize), behind);
    EXPECT_EQ(shown.copy(minimize), before.copy(minimize));
    EXPECT_EQ(shown.copy(close), before.copy(close));
  }
  QTest::mouseClick(W(), Qt::LeftButton, {}, maximize.center());
  EXPECT_FALSE(frame.isMaximized());
  // The direct call has to be refused too, not just the click.
  frame.PressCaptionButton(CSkinnedFrame::Maximize);
  EXPECT_FALSE(frame.isMaximized());

  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&frame);
  std::map<QString, QAccessibleInterface*> byName;
  // Built after the removal, since the set of children has changed.
  for (int i = 0; i < window->childCount(); ++i)
    byName[window->child(i)->text(QAccessible::Name)] = window->child(i);
  EXPECT_FALSE(byName.count("Maximize"));
  ASSERT_TRUE(byName.count("Minimize") && byName.count("Close"));
  EXPECT_EQ(byName["Close"]->rect(), QRect(frame.mapToGlobal(close.topLeft()), close.size()));

  QTest::mouseClick(W(), Qt::LeftButton, {}, minimize.center());
  EXPECT_TRUE(frame.isMinimized());
  frame.showNormal();
  byName["Close"]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();
  EXPECT_FALSE(frame.isVisible());
}

// Frameless, the window resizes from its edges: the pointer shows where.
TEST_F(SkinnedFrame, EdgesOfferResizing) {
  const int w = frame.width();
  const int h = frame.height();
  struct Case {
    QPoint at;
    Qt::CursorShape shape;
  };
  // The last column is w - 1 and the last row h - 1. A corner takes the diagonal cursor rather
  // than that of either edge, and a point inside the window keeps the arrow.
  const Case cases[] = {
      {{w - 1, h / 2}, Qt::SizeHorCursor}, {{0, h / 2}, Qt::SizeHorCursor},
      {{w / 2, h - 1}, Qt::SizeVerCursor}, {{w - 1, h - 1}, Qt::SizeFDiagCursor},
      {{0, h - 1}, Qt::SizeBDiagCursor},   {{w / 2, 60}, Qt::ArrowCursor},
  };
  for (const Case& c : cases) {
    // Moving is enough: the shape must change before a button is pressed.
    QTest::mouseMove(W(), c.at);
    EXPECT_EQ(frame.cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
  }
}

}  // namespace
}  // namespace qx4
