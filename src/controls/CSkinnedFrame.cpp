#include "controls/CSkinnedFrame.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWindow>

#include "controls/ControlResources.h"
#include "controls/DialogUnits.h"
#include "controls/SkinnedFrameAccessible.h"

namespace qx4 {

namespace {
constexpr int kTitlesLeft = 10;
constexpr int kTitleGap = 10;
constexpr int kTitlePadding = 4;

void Tile(QPainter& p, const DibBitmap& tile, int from, int to, int y) {
  // The loop below steps by the picture's width, which must be above zero for it to end.
  if (!tile.IsLoaded()) return;
  p.save();
  // The last tile may run past the end: from 100 to 250 with tiles 60 wide, the one at 220 would
  // reach 280 and is cut at 250.
  p.setClipRect(from, y, to - from, tile.Size().height());
  for (int x = from; x < to; x += tile.Size().width()) tile.DrawOpaque(p, x, y);
  p.restore();
}
}  // namespace

CSkinnedFrame::CSkinnedFrame(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // Without tracking, Qt sends move events only while a button is held, and neither the highlights
  // nor the resize cursors would follow the pointer.
  setMouseTracking(true);
  InstallAccessible<CSkinnedFrame, SkinnedFrameAccessible>();
}

void CSkinnedFrame::AddMenu(QMenu* menu) {
  const int index = static_cast<int>(titles.size());
  titles.append(Title{menu, QString(menu->title()).remove(QLatin1Char('&')), QRect()});
  // A title opened from the keyboard gets no leave event: it turns normal when its menu closes.
  connect(menu, &QMenu::aboutToHide, this, [this] { SetHover(-1, lit); });
  if (menu->accessibleName().isEmpty()) menu->setAccessibleName(titles.back().text);
  menu->installEventFilter(this);
  if (index == 0) {
    // As a menu bar's: F10 opens the first menu.
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this, [this] { OpenMenu(0); });
  }
  const QKeySequence mnemonic = QKeySequence::mnemonic(menu->title());
  if (!mnemonic.isEmpty()) {
    connect(new QShortcut(mnemonic, this), &QShortcut::activated, this,
            [this, index] { OpenMenu(index); });
  }
  LayOutTitles();
}

void CSkinnedFrame::ApplySkin() {
  EnsureControlResources();
  headerLeft.Load(FramePicturePath("header_left"));
  headerTile.Load(FramePicturePath("header_tile"));
  headerBanner.Load(FramePicturePath("header_banner"));
  const char* buttons[] = {"caption", "caption_min", "caption_max", "caption_close"};
  // The order follows the CaptionButton values, because paintEvent uses lit as the index into this
  // array.
  for (int i = 0; i < 4; ++i) captionButtons[i].Load(FramePicturePath(buttons[i]));
  footerLeft.Load(FramePicturePath("footer_left"));
  footerTile.Load(FramePicturePath("footer_tile"));
  footerRight.Load(FramePicturePath("footer_right"));

  // Direct children only, since deeper ones move with their parents; child windows such as menus
  // keep their own position. Each call shifts again, so this must run once: a control at y 10 goes
  // to 95, and a window 400 high becomes 511.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow()) child->move(child->x(), child->y() + kHeaderHeight);
  }
  resize(width(), height() + kHeaderHeight + kFooterHeight);
}

void CSkinnedFrame::RemoveMaximizeBox() {
  maximizeBox = false;
  update(CaptionButtonRect(Maximize));
}

void CSkinnedFrame::LayOutTitles() {
  // The same font as in paintEvent, so that the measured widths fit the drawn titles.
  const QFont font = DialogUnits::DialogFont();
  const QFontMetrics m(font);
  int x = kTitlesLeft;
  for (Title& t : titles) {
    const int w = m.horizontalAdvance(t.text) + 2 * kTitlePadding;
    const int h = m.height() + 2;
    // Centred in the upper half of the header, 42 pixels: a title 18 high starts at y 12.
    t.rect = QRect(x, (kHeaderHeight / 2 - h) / 2, w, h);
    x += w + kTitleGap;
  }
}

QString CSkinnedFrame::MenuTitle(int index) const {
  return index >= 0 && index < MenuCount() ? titles[index].text : QString();
}

QMenu* CSkinnedFrame::Menu(int index) const {
  return index >= 0 && index < MenuCount() ? titles[index].menu : nullptr;
}

bool CSkinnedFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (int i = 0; i < MenuCount(); ++i) {
      if (titles[i].menu != watched || (key != Qt::Key_Left && key != Qt::Key_Right)) continue;
      // Left and Right walk along the titles, round at the ends, as in a menu bar.
      const int next = (i + (key == Qt::Key_Right ? 1 : MenuCount() - 1)) % MenuCount();
      titles[i].menu->hide();
      OpenMenu(next);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QRect CSkinnedFrame::MenuTitleRect(int index) const {
  return index >= 0 && index < MenuCount() ? titles[index].rect : QRect();
}

QRect CSkinnedFrame::ClientArea() const {
  return {kResizeBorder, kHeaderHeight, width() - 2 * kResizeBorder,
          height() - kHeaderHeight - kFooterHeight};
}

QRect CSkinnedFrame::CaptionButtonRect(CaptionButton which) const {
  // Until the pictures are loaded a fixed size stands in. Later the normal picture sets the size
  // for all states, so the lit ones need the same size to match these rectangles.
  const QSize image = captionButtons[0].IsLoaded() ? captionButtons[0].Size() : QSize(113, 28);
  const int left = width() - image.width() - 1;
  const int i = static_cast<int>(which) - 1;
  // Both ends are computed from the full width, so the thirds meet without gap or overlap: 113
  // pixels split at 37 and 75 into 37, 38 and 38.
  const int from = left + i * image.width() / 3;
  const int to = left + (i + 1) * image.width() / 3;
  return {from, 1, to - from, image.height()};
}

QString CSkinnedFrame::CaptionButtonName(CaptionButton which) const {
  switch (which) {
    case Minimize:
      return tr("Minimize");
    case Maximize:
      return isMaximized() ? tr("Restore") : tr("Maximize");
    case Close:
      return tr("Close");
    case None:
      break;
  }
  return QString();
}

void CSkinnedFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width();
  headerLeft.DrawOpaque(p, 0, 0);
  const int bannerX = w - headerBanner.Size().width();
  Tile(p, headerTile, headerLeft.Size().width(), bannerX, 0);
  headerBanner.DrawOpaque(p, bannerX, 0);
  const DibBitmap& buttons = captionButtons[static_cast<int>(lit)];
  buttons.DrawOpaque(p, w - buttons.Size().width() - 1, 1);
  // The button picture holds all three thirds, so the banner is drawn once more over the middle
  // one.
  if (!maximizeBox) {
    p.save();
    p.setClipRect(CaptionButtonRect(Maximize));
    headerBanner.DrawOpaque(p, bannerX, 0);
    p.restore();
  }

  p.setFont(DialogUnits::DialogFont());
  for (int i = 0; i < titles.size(); ++i) {
    if (i == hovered) p.fillRect(titles[i].rect, QColor(kHoverBackground));
    p.setPen(QColor(kTitleText));
    p.drawText(titles[i].rect, Qt::AlignCenter, titles[i].text);
  }

  const int footerY = height() - kFooterHeight;
  footerLeft.DrawOpaque(p, 0, footerY);
  const int rightX = w - footerRight.Size().width();
  Tile(p, footerTile, footerLeft.Size().width(), rightX, footerY);
  footerRight.DrawOpaque(p, rightX, footerY);
}

int CSkinnedFrame::TitleAt(QPoint at) const {
  for (int i = 0; i < titles.size(); ++i) {
    if (titles[i].rect.contains(at)) return i;
  }
  return -1;
}

CSkinnedFrame::CaptionButton CSkinnedFrame::CaptionButtonAt(QPoint at) const {
  for (CaptionButton b : {Minimize, Maximize, Close}) {
    if ((b != Maximize || maximizeBox) && CaptionButtonRect(b).contains(at)) return b;
  }
  return None;
}

Qt::Edges CSkinnedFrame::EdgesAt(QPoint at) const {
  Qt::Edges edges;
  if (at.x() < kResizeBorder) edges |= Qt::LeftEdge;
  // In a window 800 wide the right border is x 796 to 799. A corner sets two edges, which gives
  // the diagonal cursors and a resize in both directions.
  if (at.x() >= width() - kResizeBorder) edges |= Qt::RightEdge;
  if (at.y() < kResizeBorder) edges |= Qt::TopEdge;
  if (at.y() >= height() - kResizeBorder) edges |= Qt::BottomEdge;
  return edges;
}

void CSkinnedFrame::SetHover(int title, CaptionButton button) {
  // Moves arrive constantly, so the header is repainted only when a highlight changes.
  if (title == hovered && button == lit) return;
  hovered = title;
  lit = button;
  update(0, 0, width(), kHeaderHeight);
}

void CSkinnedFrame::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  SetHover(TitleAt(at), CaptionButtonAt(at));
  const Qt::Edges edges = EdgesAt(at);
  if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge)) {
    setCursor(Qt::SizeFDiagCursor);
  } else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge)) {
    setCursor(Qt::SizeBDiagCursor);
  } else if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
    setCursor(Qt::SizeHorCursor);
  } else if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
    setCursor(Qt::SizeVerCursor);
  } else {
    unsetCursor();
  }
}

void CSkinnedFrame::leaveEvent(QEvent*) {
  SetHover(-1, None);
}

void CSkinnedFrame::OpenMenu(int index) {
  raise();
  activateWindow();
  // Set here as well because a menu opened by its mnemonic has no pointer over its title.
  hovered = index;
  update(0, 0, width(), kHeaderHeight);
  titles[index].menu->popup(mapToGlobal(titles[index].rect.bottomLeft() + QPoint(0, 1)));
}

void CSkinnedFrame::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  // Buttons and titles come before the edges, so where they overlap the resize border they still
  // take the click.
  if (const CaptionButton b = CaptionButtonAt(at); b != None) {
    pressed = b;  // the press grabs the pointer until the release
    return;
  }
  if (const int title = TitleAt(at); title >= 0) {
    OpenMenu(title);
    return;
  }
  // The native window does the moving and resizing; it is null until Qt has created it.
  QWindow* window = windowHandle();
  if (window == nullptr) return;
  if (const Qt::Edges edges = EdgesAt(at); edges && !isMaximized()) {
    window->startSystemResize(edges);
  } else if (at.y() < kHeaderHeight / 2) {
    window->startSystemMove();
  }
}

void CSkinnedFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const CaptionButton was = pressed;
  pressed = None;
  // Sliding off the button before letting go cancels the click.
  if (was == None || CaptionButtonAt(event->position().toPoint()) != was) return;
  PressCaptionButton(was);
}

void CSkinnedFrame::PressCaptionButton(CaptionButton which) {
  switch (which) {
    case Minimize:
      showMinimized();
      break;
    case Maximize:
      // CaptionButtonAt already skips a removed button, but this method is public and can be
      // called without the pointer.
      if (!maximizeBox) break;
      isMaximized() ? showNormal() : showMaximized();
      break;
    case Close:
      // Queued, so the window closes from the event loop after the current handler has returned.
      QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
      break;
    case None:
      break;
  }
}

}  // namespace qx4
