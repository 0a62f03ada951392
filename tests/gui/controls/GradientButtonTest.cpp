// The gradient button as the user sees and uses it.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ScreenReadback.h"
#include "controls/CGradientButton.h"
#include "controls/ControlResources.h"
#include "view/ViewDrawing.h"

namespace qx4 {
namespace {

// Shows a gradient button beside a standard one in an exposed window and judges it mainly by the
// pixels that reach the screen. Expected colours are computed with ShadeColour and
// GradientRowColour, or taken from another screen image. The standard button serves to take the
// focus away, because the focused face has a different top colour. Both buttons are children of
// the window, which deletes them.
class GradientButton : public testing::Test {
 protected:
  GradientButton() {
    window.resize(240, 80);
    button = new CGradientButton(QStringLiteral("&Request"), &window);
    button->setGeometry(10, 10, 100, 32);
    other = new QPushButton(QStringLiteral("Other"), &window);
    other->setGeometry(120, 10, 100, 32);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Read from the palette at each call, so the expected colours follow the style in use.
  QColor Face() const { return button->palette().color(QPalette::Button); }

  QWidget window;
  CGradientButton* button;
  QPushButton* other;
};

// The limit itself does not count as darker, and an empty image gives false.
bool HasPixelDarkerThan(const QImage& image, int gray) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < gray) return true;
  return false;
}

TEST_F(GradientButton, FaceReachesTheScreenInEachState) {
  const int x = 40;  // a column clear of the caption
  struct Case {
    const char* state;
    // Lambdas without captures convert to this pointer, so the two buttons are passed in as
    // arguments.
    void (*enter)(CGradientButton&, QPushButton&);
    QColor top;  // body colour just inside the bevel, before its shading
  };
  const Case cases[] = {
      {"up", [](CGradientButton&, QPushButton& o) { o.setFocus(); }, QColor()},
      {"focused", [](CGradientButton& b, QPushButton&) { b.setFocus(); },
       QColor(CGradientButton::kFocusTop)},
  };
  for (const Case& c : cases) {
    c.enter(*button, *other);
    // An invalid colour in the table stands for the button's own face colour.
    const QColor top = c.top.isValid() ? c.top : Face();
    const QImage shown = test::OnScreen(*button);
    const int h = shown.height();
    EXPECT_EQ(shown.pixelColor(x, 3),
              GradientRowColour(ShadeColour(top, 10), ShadeColour(Face(), -10), h, 3))
        << c.state;
    EXPECT_EQ(shown.pixelColor(x, h - 3),
              GradientRowColour(ShadeColour(top, 10), ShadeColour(Face(), -10), h, h - 3))
        << c.state;
  }

  // The bevel: lighter than the face while up, darker while pressed.
  EXPECT_GT(qGray(test::OnScreen(*button).pixel(1, 16)), qGray(Face().rgb()));
  // setDown gives the pressed look without a mouse event and without a click signal.
  button->setDown(true);
  EXPECT_LT(qGray(test::OnScreen(*button).pixel(1, 16)), qGray(Face().rgb()));
  button->setDown(false);
}

TEST_F(GradientButton, PressedContentMovesOneDownRightAndDisabledIsGrey) {
  button->setText(QStringLiteral("I"));
  const QImage up = test::OnScreen(*button);
  button->setDown(true);
  const QImage down = test::OnScreen(*button);
  button->setDown(false);
  // The caption's dark pixels of the pressed face are those of the face up, moved by (1, 1).
  int moved = 0;
  // The margins keep the bevel out. On the 100-pixel width x ends at 94, so the shifted x + 1 = 95
  // is still inside the image.
  for (int y = 4; y < up.height() - 5; ++y) {
    for (int x = 4; x < up.width() - 5; ++x) {
      if (qGray(up.pixel(x, y)) < 80) {
        EXPECT_LT(qGray(down.pixel(x + 1, y + 1)), 80) << x << "," << y;
        ++moved;
      }
    }
  }
  // Without this check the test would pass on a button that draws no caption at all.
  EXPECT_GT(moved, 0);

  button->setIcon(ResourceIcon(128));
  button->setText(QStringLiteral("&Request"));
  // The copy leaves out 4 pixels on each side of the 100 by 32 button, so a dark bevel cannot pass
  // for the caption.
  EXPECT_TRUE(HasPixelDarkerThan(test::OnScreen(*button).copy(4, 4, 92, 24), 60));
  button->setEnabled(false);
  // Caption and icon greyed: nothing near black is left on the face.
  EXPECT_FALSE(HasPixelDarkerThan(test::OnScreen(*button).copy(4, 4, 92, 24), 60));
  QSignalSpy clicks(button, &QPushButton::clicked);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(GradientButton, LowColourDisplayShowsAStandardButton) {
  auto* plain = new QPushButton(button->text(), &window);
  plain->setGeometry(10, 44, 100, 32);
  plain->show();
  button->SetLowColourDisplay(true);
  // With the focus on a third button, neither of the two compared buttons draws a focus mark that
  // the other lacks.
  other->setFocus();
  EXPECT_FALSE(button->OwnerDrawn());
  const QImage standard = test::OnScreen(*plain);
  EXPECT_EQ(test::OnScreen(*button), standard);
  button->SetLowColourDisplay(false);
  EXPECT_NE(test::OnScreen(*button), standard);
}

TEST_F(GradientButton, ADoubleClickCountsAsOneMoreClick) {
  QSignalSpy clicks(button, &QPushButton::clicked);
  // In window coordinates, because the double click is sent to the window and not to the button.
  const QPoint at = button->geometry().center();
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_FALSE(button->isDown());

  // The second press may arrive as the double click alone: pressed until its release.
  const QPointF local = button->rect().center();
  // Sent straight to the button with no press before it. The held buttons include the left one
  // here and none at the release, as Qt reports the state after each event.
  QMouseEvent dblClick(QEvent::MouseButtonDblClick, local, button->mapToGlobal(local),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(button, &dblClick);
  EXPECT_TRUE(button->isDown());
  EXPECT_EQ(clicks.count(), 2);
  QMouseEvent release(QEvent::MouseButtonRelease, local, button->mapToGlobal(local), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(button, &release);
  EXPECT_FALSE(button->isDown());
  EXPECT_EQ(clicks.count(), 3);
}

}  // namespace
}  // namespace qx4
