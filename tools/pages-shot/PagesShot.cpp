// Shows the configuration sheet and the custom controls offscreen and writes
// what reached the screen into OUTDIR: both pages empty and filled from the
// default record, a measure list open with unavailable entries, the gradient
// buttons in their states and the skinned frame.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "controls/CCustomTabCtrl.h"
#include "controls/CGradientButton.h"
#include "controls/CSkinnedFrame.h"
#include "controls/ControlResources.h"
#include "controls/DialogUnits.h"
#include "device/CVirtualQX4.h"
#include "pages/CSheets.h"
#include "platform/VirtualTimePlatform.h"
#include "record/ConfigRecordRules.h"
#include "record/PageIds.h"
#include "view/ViewFonts.h"
#include "view/VirtualQX4Ctrl.h"

namespace {

// Puts real widgets into chosen states and saves pictures put together from their windows' pixels.
// main() prepares the application and `out`, then runs three scenes one after another. Each scene
// builds a top-level widget of its own, shows it, waits until it is exposed, changes its state and
// hands Save() a global rectangle with the windows to draw; Save() passes the finished image to
// Write(). A picture that can't be written sets `failed` but doesn't stop the run, so the later
// ones are still tried.
QDir out;
bool failed = false;

void Write(const QImage& shot, const char* file) {
  if (!shot.save(out.filePath(QString::fromLatin1(file)))) {
    std::fprintf(stderr, "qx4pages-shot: cannot write %s\n", file);
    failed = true;
  }
}

// What the screen shows of `area` (global coordinates): each listed window's
// pixels as its backing store holds them, at its place; nothing else.
void Save(const QRect& area, std::initializer_list<const QWidget*> windows, const char* file) {
  // Repaints caused by the caller's last state change are still queued; without this the grab
  // would hold the previous look.
  QApplication::processEvents();
  QImage shot(area.size(), QImage::Format_RGB32);
  shot.fill(QColor(240, 240, 240));
  QPainter p(&shot);
  for (const QWidget* w : windows) {
    const QImage pixels = w->screen()->grabWindow(w->winId()).toImage();
    // Windows are painted in list order, so a popup has to come after the window it covers.
    // Subtracting the area's corner also crops: for a frame 500 wide at x 0 and an area starting
    // at x 260, the frame is drawn at -260 and its column 260 becomes column 0.
    p.drawImage(w->mapToGlobal(QPoint(0, 0)) - area.topLeft(), pixels);
  }
  p.end();
  Write(shot, file);
}

QRect OnScreen(const QWidget& w) {
  return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

void Sheets() {
  // Made before the window, so the device outlives the view inside it; it never connects.
  qx4::VirtualTimePlatform platform;
  qx4::CVirtualQX4 device(platform);
  QWidget window;
  window.setWindowTitle(QStringLiteral("QX4LAN Host"));
  window.move(0, 0);
  auto* view = new qx4::VirtualQX4Ctrl(device, &window);
  // An explicitly hidden child stays hidden when its parent is shown. The view is here only
  // because ExchangeConfiguration() takes one.
  view->hide();
  auto* sheet = new qx4::CSheets(&window);
  // Template 102's frame 1001: 204 x 288 units.
  sheet->PlaceIn(qx4::DialogUnits::ToPixels(0, 0, 204, 288));
  // Needs the size PlaceIn() has just given the sheet.
  window.resize(sheet->size());
  window.show();
  (void)QTest::qWaitForWindowExposed(&window);

  sheet->ResetPages();
  Save(OnScreen(*sheet), {&window}, "page-remote-empty.png");
  sheet->setCurrentIndex(1);
  Save(OnScreen(*sheet), {&window}, "page-teachin-empty.png");

  qx4::ConfigRecord record;
  qx4::SetDefaultConfiguration(record);
  sheet->ExchangeConfiguration(record, device.State(), *view, false);
  sheet->setCurrentIndex(0);
  Save(OnScreen(*sheet), {&window}, "page-remote-default.png");
  sheet->setCurrentIndex(1);
  auto* from = qobject_cast<QLineEdit*>(sheet->TeachInPage().Control(qx4::PageId::kFromBeam));
  auto* to = qobject_cast<QLineEdit*>(sheet->TeachInPage().Control(qx4::PageId::kToBeam));
  // Key events pass through the edit's own input handling and validation, which setText() would
  // bypass. Both ids must name QLineEdit controls, or the casts above give null.
  QTest::keyClicks(from, QStringLiteral("10"));
  QTest::keyClicks(to, QStringLiteral("20"));
  Save(OnScreen(*sheet), {&window}, "page-teachin-filled.png");

  // "Top Beam Dark" alone: Measure 2 offers neither the beam array nor it.
  record = {0x01, 3, 2, 0, 0, 0, 100};
  // Assigning the record changes nothing on the pages; it has to be handed over before the list is
  // opened.
  sheet->ExchangeConfiguration(record, device.State(), *view, false);
  sheet->setCurrentIndex(0);
  auto* measure2 = qobject_cast<QComboBox*>(sheet->RemotePage().Control(qx4::PageId::kMeasure2));
  measure2->showPopup();
  QAbstractItemView* list = measure2->view();
  (void)QTest::qWaitForWindowExposed(list->window());
  // Hovers the third row, index 2. visualRect() is in viewport coordinates, so the move goes to
  // the viewport.
  QTest::mouseMove(list->viewport(), list->visualRect(list->model()->index(2, 0)).center());
  const QRect popup = OnScreen(*list->window());
  const QRect page = OnScreen(*sheet);
  // The list is a window of its own and may reach past the page: a 300x400 page with a 100x60 list
  // at (50, 380) gives a 300x440 picture, with the uncovered part left in Save()'s grey.
  Save(page.united(popup), {&window, list->window()}, "page-remote-list-open.png");
  measure2->hidePopup();
}

void GradientButtons() {
  QWidget window;
  window.move(0, 0);
  window.resize(420, 60);
  const auto button = [&window](const QString& text, int x) {
    auto* b = new qx4::CGradientButton(text, &window);
    b->setFont(qx4::DialogUnits::DialogFont());
    b->setGeometry(x, 14, 64, 30);
    return b;
  };
  auto* normal = button(QStringLiteral("&Upload"), 10);
  auto* focused = button(QStringLiteral("&Download"), 80);
  auto* pressed = button(QStringLiteral("&Add"), 150);
  auto* disabled = button(QStringLiteral("In&vert"), 220);
  auto* running = button(QString(), 290);
  running->setIcon(qx4::ResourceIcon(128));
  running->setIconSize(QSize(24, 24));
  auto* stopped = button(QString(), 360);
  stopped->setIcon(qx4::ResourceIcon(154));
  stopped->setIconSize(QSize(24, 24));
  stopped->setEnabled(false);
  disabled->setEnabled(false);
  window.show();
  (void)QTest::qWaitForWindowExposed(&window);
  // A window has one focus widget, so focusing the second button keeps the focus off the first,
  // which shows the plain state.
  focused->setFocus();
  // Only sets the look: setDown() emits neither pressed() nor clicked(), and the button stays down
  // for the grab.
  pressed->setDown(true);
  (void)normal;
  Save(OnScreen(window), {&window}, "controls-gradient-buttons.png");
}

void Frame() {
  qx4::CSkinnedFrame frame;
  frame.move(0, 0);
  frame.resize(qx4::DialogUnits::ToPixels(330, 60));
  frame.setWindowTitle(QStringLiteral("QX4LAN Host"));
  auto* file = new QMenu(QStringLiteral("&File"), &frame);
  file->addAction(QStringLiteral("&Open"));
  file->addAction(QStringLiteral("&Save"));
  file->addSeparator();
  file->addAction(QStringLiteral("E&xit"));
  auto* help = new QMenu(QStringLiteral("&Help"), &frame);
  help->addAction(QStringLiteral("&Guide"));
  frame.AddMenu(file);
  // The order of these calls matters: MenuTitleRect(1) below relies on "Help" being second.
  frame.AddMenu(help);
  auto* tabs = new qx4::CCustomTabCtrl(&frame);
  tabs->setGeometry(qx4::DialogUnits::ToPixels(7, 5, 200, 12));
  tabs->InsertItem(0, QStringLiteral("Measures"), 0);
  tabs->InsertItem(1, QStringLiteral("Configuration"), 0);
  tabs->ModifyStyle(0, qx4::CCustomTabCtrl::kEqualWidths | qx4::CCustomTabCtrl::kArrowsWhenNeeded);
  tabs->SetCurSel(0);
  for (int i = 0; i < 3; ++i) {
    const char* captions[] = {"&Configure", "&Download", "&Upload"};
    auto* b = new qx4::CGradientButton(QString::fromLatin1(captions[i]), &frame);
    b->setFont(qx4::DialogUnits::DialogFont());
    // In dialog units the buttons start at 110, 174 and 238 and touch each other; the last ends at
    // 302, inside the frame's 330.
    b->setGeometry(qx4::DialogUnits::ToPixels(110 + 64 * i, 30, 64, 20));
  }
  frame.ApplySkin();
  frame.show();
  (void)QTest::qWaitForWindowExposed(&frame);
  // The pointer over "Help" and over the close third of the caption buttons.
  QTest::mouseMove(frame.windowHandle(), frame.MenuTitleRect(1).center());
  Save(OnScreen(frame), {&frame}, "controls-skinned-frame.png");
  QTest::mouseMove(frame.windowHandle(),
                   frame.CaptionButtonRect(qx4::CSkinnedFrame::Close).center());
  Save(QRect(frame.mapToGlobal(QPoint(frame.width() - 240, 0)), QSize(240, 40)), {&frame},
       "controls-caption-close.png");
}

}  // namespace

int main(int argc, char** argv) {
  // Counted before QApplication removes its own options, so an added "-platform NAME" also ends in
  // the usage message.
  if (argc != 2) {
    std::fprintf(stderr, "usage: qx4pages-shot OUTDIR\n");
    return 2;
  }
  // QApplication picks its platform while being constructed, so this must come first. A value
  // already set in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qx4::ViewFonts::RegisterApplicationFonts();
  // QDir doesn't create the directory; if it is missing, each save fails and the exit code is 1.
  out = QDir(QString::fromLocal8Bit(argv[1]));
  Sheets();
  GradientButtons();
  Frame();
  return failed ? 1 : 0;
}
