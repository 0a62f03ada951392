// The main window on a private X server of 800 by 600 pixels, smaller than the
// window's layout: the window fits the screen, its controls keep their places
// relative to each other and scroll, and every control that takes the focus
// from Tab is wholly in sight.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <set>

#include "PrivateUserFiles.h"
#include "WindowUnderTest.h"
#include "XvfbEnvironment.h"
#include "app/CHostDlg.h"
#include "app/LayoutScrollArea.h"
#include "app/WindowPlacement.h"
#include "controls/DialogUnits.h"
#include "pages/CSheets.h"

namespace qx4 {
namespace {

using namespace HostDlgId;

constexpr int kMostTabs = 120;  // more than the window has controls
// The layout itself lets the sheet's lower edge reach into the Configure row
// by the rounding of one dialog unit: that much is the layout's, not the screen's.
const int kSheetOverButtons = DialogUnits::ToPixelsY(288) - DialogUnits::ToPixelsY(287);

class SmallScreen : public test::WindowUnderTest {
 protected:
  void SetUp() override {
    if (!XvfbEnvironment::Unavailable().empty()) GTEST_SKIP() << XvfbEnvironment::Unavailable();
    ASSERT_TRUE(home.isValid());
    test::KeepUserFilesIn(home);
    // Qt's own dialogs, which the tests answer.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    WindowUnderTest::SetUp();
  }

  LayoutScrollArea& Scroller() const { return *window->findChild<LayoutScrollArea*>(); }
  QRect InWindow(const QWidget* w) const {
    return {w->mapTo(window.get(), QPoint(0, 0)), w->size()};
  }
  QRect InSight() const { return InWindow(Scroller().viewport()); }
  // What a user sees of the controls: the browser lies behind the device view by design.
  std::vector<QWidget*> SeenControls() const {
    std::vector<QWidget*> seen;
    for (QWidget* w : Scroller().Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w->isVisible() && w != window->Control(kBrowser)) seen.push_back(w);
    }
    return seen;
  }
  // Tabs once round the window from what has the focus, and gives each
  // control of the layout that took the focus to `check`.
  std::set<QWidget*> TabRound(const std::function<void(QWidget*)>& check) {
    std::set<QWidget*> reached;
    QWidget* const first = QApplication::focusWidget();
    QWidget* now = first;
    for (int i = 0; i < kMostTabs && now != nullptr; ++i) {
      if (Scroller().Content()->isAncestorOf(now) && reached.insert(now).second) check(now);
      QTest::keyClick(now, Qt::Key_Tab);
      Idle();
      now = QApplication::focusWidget();
      if (now == first) break;
    }
    return reached;
  }

  QTemporaryDir home;
};

std::string Name(const QWidget* w) {
  return (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName()).toStdString();
}

TEST_F(SmallScreen, TheWindowFitsAndItsControlsKeepTheirPlacesAndScroll) {
  Open();
  const QRect screen = window->screen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(800, 600));
  EXPECT_TRUE(screen.contains(window->frameGeometry())) << "the window reaches off the screen";
  for (QScrollBar* bar : {Scroller().horizontalScrollBar(), Scroller().verticalScrollBar()}) {
    EXPECT_TRUE(bar->isVisible());
    // What a screen reader announces for it.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name).isEmpty());
  }

  // Nothing covers anything else in the window; the Start box only frames its controls.
  const QRect start = InWindow(window->Control(kStartGroup));
  auto footprint = [&](const QWidget* w) {
    const QRect r = InWindow(w);
    return w == &window->Sheet() ? r.adjusted(0, 0, 0, -kSheetOverButtons) : r;
  };
  const std::vector<QWidget*> seen = SeenControls();
  for (std::size_t i = 0; i < seen.size(); ++i) {
    for (std::size_t j = i + 1; j < seen.size(); ++j) {
      const QRect a = footprint(seen[i]);
      const QRect b = footprint(seen[j]);
      if ((a == start && start.contains(b)) || (b == start && start.contains(a))) continue;
      EXPECT_FALSE(a.intersects(b)) << Name(seen[i]) << " and " << Name(seen[j]) << " overlap";
    }
  }
  // Scrolling reaches every control: the layout holds them all, and the bars its whole extent.
  const QWidget& content = *Scroller().Content();
  for (QWidget* w : seen) EXPECT_TRUE(content.rect().contains(w->geometry())) << Name(w);
  EXPECT_EQ(Scroller().horizontalScrollBar()->maximum(),
            content.width() - Scroller().viewport()->width());
  EXPECT_EQ(Scroller().verticalScrollBar()->maximum(),
            content.height() - Scroller().viewport()->height());

  // Too large for the work area at start: no maximise box, and its place does nothing.
  EXPECT_FALSE(window->HasMaximizeBox());
  const QSize before = window->size();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    window->CaptionButtonRect(CSkinnedFrame::Maximize).center());
  Idle();
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->size(), before);
}

TEST_F(SmallScreen, EveryControlTabbedToIsWhollyInSight) {
  StartAndOpen();
  const QRect sight = InSight();
  auto wholly = [&](QWidget* w) {
    const QRect r = InWindow(w);
    if (r.width() <= sight.width() && r.height() <= sight.height()) {
      EXPECT_TRUE(sight.contains(r)) << Name(w) << " is not wholly in sight";
    } else {
      // Larger than what is in sight: as much of it as there is room for.
      const QRect shown = sight.intersected(r);
      EXPECT_EQ(shown.width(), std::min(r.width(), sight.width())) << Name(w);
      EXPECT_EQ(shown.height(), std::min(r.height(), sight.height())) << Name(w);
    }
  };
  // The focus starts on Connect, which the window shows at once.
  ASSERT_EQ(QApplication::focusWidget(), window->Control(kConnect));

  // Off line, then in a session: each state has its own controls to Tab to.
  std::set<QWidget*> reached = TabRound(wholly);
  for (int id : {kAddress, kResolve, kPort, kDiscover, kConnect, kExit})
    EXPECT_TRUE(reached.count(window->Control(id))) << id << " never had the focus";
  Connect();
  Configure();
  reached = TabRound(wholly);
  for (int id : {kConfigure, kDownload, kUpload, kConnect, kExit})
    EXPECT_TRUE(reached.count(window->Control(id))) << id << " never had the focus";
  // Every control of the active page that takes the focus from Tab was among them.
  for (QWidget* w : window->Sheet().currentWidget()->findChildren<QWidget*>()) {
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()) continue;
    if (w->focusProxy() != nullptr) continue;
    EXPECT_TRUE(reached.count(w)) << Name(w) << " never had the focus";
  }
}

// The device view is taller than what is in sight: a click in its lower part
// gives it the focus without scrolling it away from under the pointer.
TEST_F(SmallScreen, AClickedControlStaysUnderThePointer) {
  Open();
  QScrollBar& down = *Scroller().verticalScrollBar();
  down.setValue(down.maximum());
  Idle();
  QWidget* view = window->Control(kDeviceView);
  ASSERT_NE(QApplication::focusWidget(), view);
  const QPoint at = view->mapFrom(window.get(), InSight().bottomLeft() + QPoint(40, -40));
  ASSERT_TRUE(view->rect().contains(at));
  QTest::mousePress(view, Qt::LeftButton, {}, at);
  Idle();
  EXPECT_EQ(QApplication::focusWidget(), view);
  EXPECT_EQ(down.value(), down.maximum());
  QTest::mouseRelease(view, Qt::LeftButton, {}, at);
}

TEST_F(SmallScreen, AWindowLeftOnALargerScreenComesBackWhollyOnThisOne) {
  Open();
  // As a run on a desktop of 1920 by 1200 pixels left it.
  window->setGeometry(600, 400, 1300, 800);
  Idle();
  answers.During([&] { window->close(); });
  ASSERT_FALSE(window->isVisible());
  Open();
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(window->frameGeometry()))
      << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
      << window->frameGeometry().width() << "x" << window->frameGeometry().height();

  struct Case {
    QRect window;
    QRect fitted;
  };
  const QRect area(0, 0, 800, 560);
  const Case cases[] = {
      {{10, 20, 300, 200}, {10, 20, 300, 200}},      // fits: stays
      {{600, 500, 300, 200}, {500, 360, 300, 200}},  // moved back in
      {{-50, -30, 300, 200}, {0, 0, 300, 200}},
      {{600, 400, 1300, 800}, {0, 0, 800, 560}},  // larger: shrunk, then moved
  };
  for (const Case& c : cases) EXPECT_EQ(WindowPlacement::FitInto(c.window, area), c.fitted);
}

}  // namespace
}  // namespace qx4
