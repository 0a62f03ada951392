#include "controls/CCustomTabCtrl.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <new>

#include "controls/CustomTabCtrlAccessible.h"
#include "controls/DialogUnits.h"

namespace qx4 {

namespace {
constexpr int kTextMargin = 8;
constexpr int kArrowWidth = 14;
}  // namespace

CCustomTabCtrl::CCustomTabCtrl(QWidget* parent) : QWidget(parent) {
  setFont(DialogUnits::DialogFont());
  setCursor(Qt::ArrowCursor);
  // Reached with Tab like every other control; the arrows then choose a tab.
  setFocusPolicy(Qt::StrongFocus);
  InstallAccessible<CCustomTabCtrl, CustomTabCtrlAccessible>();
  colours.Refresh(*this);
  UpdateAccessibleName();
}

int CCustomTabCtrl::InsertItem(int index, const QString& text, quintptr value) {
  if (index < 0 || index > GetItemCount()) return kBadIndex;
  // A text of 29 characters is taken, one of 30 is refused. Both checks come before anything is
  // changed.
  if (text.size() > kMaxTextLength) return kTextTooLong;
  try {
    tabs.insert(index, Tab{text, value});
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
  // Keeps the same tab selected when one is inserted at or before it: with tab 2 selected, an
  // insert at 1 makes it 3. With no selection, -1 is below every valid index and stays.
  if (selected >= index) ++selected;
  UpdateAccessibleName();
  update();
  return index;
}

void CCustomTabCtrl::SetCurSel(int index) {
  if (index < -1 || index >= GetItemCount()) return;
  selected = index;
  update();
}

QString CCustomTabCtrl::ItemText(int index) const {
  return index >= 0 && index < GetItemCount() ? tabs[index].text : QString();
}

quintptr CCustomTabCtrl::ItemValue(int index) const {
  return index >= 0 && index < GetItemCount() ? tabs[index].value : 0;
}

void CCustomTabCtrl::ModifyStyle(int remove, int add) {
  options = (options & ~remove) | add;
  // New widths or vanishing arrows could leave the leading tabs out of reach, so the strip scrolls
  // back.
  firstShown = 0;
  update();
}

int CCustomTabCtrl::TabWidth(int index) const {
  const QFontMetrics m = fontMetrics();
  if ((options & kEqualWidths) == 0) return m.horizontalAdvance(tabs[index].text) + 2 * kTextMargin;
  int widest = 0;
  for (const Tab& t : tabs) widest = std::max(widest, m.horizontalAdvance(t.text));
  return widest + 2 * kTextMargin;
}

bool CCustomTabCtrl::ArrowsShown() const {
  // Without kArrowsWhenNeeded the arrows are there at any width. The total counts the tabs
  // scrolled away too, so scrolling does not change the answer.
  if ((options & kArrowsWhenNeeded) == 0) return true;
  int total = 0;
  for (int i = 0; i < GetItemCount(); ++i) total += TabWidth(i);
  return total > width();
}

QRect CCustomTabCtrl::ArrowRect(bool left) const {
  // In a strip 200 wide the left arrow starts at 172 and the right one at 186.
  const int x = width() - (left ? 2 : 1) * kArrowWidth;
  return {x, 0, kArrowWidth, height()};
}

QVector<QRect> CCustomTabCtrl::TabRects() const {
  QVector<QRect> rects(GetItemCount());
  int x = 0;
  for (int i = firstShown; i < GetItemCount(); ++i) {
    rects[i] = QRect(x, 0, TabWidth(i), height());
    x += rects[i].width();
  }
  return rects;
}

int CCustomTabCtrl::HitTest(QPoint at) const {
  // Tabs are laid out on beneath the arrows, so these points are refused before the rectangles are
  // tried.
  if (ArrowsShown() && at.x() >= ArrowRect(true).left()) return -1;
  const QVector<QRect> rects = TabRects();
  for (int i = firstShown; i < GetItemCount(); ++i) {
    if (rects[i].contains(at)) return i;
  }
  return -1;
}

QRect CCustomTabCtrl::ItemRect(int index) const {
  if (index < 0 || index >= GetItemCount()) return QRect();
  const int limit = ArrowsShown() ? ArrowRect(true).left() : width();
  return TabRects()[index].intersected(QRect(0, 0, limit, height()));
}

void CCustomTabCtrl::ClickItem(int index) {
  // HitTest's -1 for a click beside the tabs ends here too.
  if (index < 0 || index >= GetItemCount() || index == selected) return;
  SetCurSel(index);
  emit SelectionChanged(index, tabs[index].text);
}

void CCustomTabCtrl::keyPressEvent(QKeyEvent* event) {
  int to = -1;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      to = selected - 1;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      to = selected + 1;
      break;
    case Qt::Key_Home:
      to = 0;
      break;
    case Qt::Key_End:
      to = GetItemCount() - 1;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  if (to < 0 || to >= GetItemCount()) return;
  // The chosen tab scrolls into view when the arrows hide it.
  if (to < firstShown) firstShown = to;
  while (firstShown < to && ItemRect(to).width() < TabWidth(to)) ++firstShown;
  ClickItem(to);
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(to);
  QAccessible::updateAccessibility(&focus);
}

void CCustomTabCtrl::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void CCustomTabCtrl::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void CCustomTabCtrl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  const QVector<QRect> rects = TabRects();
  const int limit = ArrowsShown() ? ArrowRect(true).left() : width();
  p.setClipRect(0, 0, limit, height());
  for (int i = firstShown; i < GetItemCount(); ++i) {
    // The selected tab hangs from the view above it, a little taller and lighter.
    const QRect r = i == selected ? rects[i] : rects[i].adjusted(0, 0, 0, -2);
    p.fillRect(r, i == selected ? colours.selectedTab : colours.tab);
    p.setPen(colours.border);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    if (i != selected) p.drawLine(r.topLeft(), r.topRight());
    p.setPen(isEnabled() ? colours.text : colours.disabledText);
    p.drawText(r, Qt::AlignCenter, tabs[i].text);
    if (i == selected && hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = r.adjusted(2, 1, -2, -1);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
  }
  p.setClipping(false);
  if (ArrowsShown()) {
    VisualStyle::DrawScrollArrow(p, *this, ArrowRect(true), true, firstShown > 0);
    VisualStyle::DrawScrollArrow(p, *this, ArrowRect(false), false,
                                 firstShown < GetItemCount() - 1);
  }
}

void CCustomTabCtrl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  if (ArrowsShown() && at.x() >= ArrowRect(true).left()) {
    const int step = ArrowRect(true).contains(at) ? -1 : 1;
    // With 5 tabs firstShown stays within 0 to 4. The inner max is for an empty strip: std::clamp
    // needs an upper bound that is not below the lower one.
    firstShown = std::clamp(firstShown + step, 0, std::max(0, GetItemCount() - 1));
    update();
    return;
  }
  ClickItem(HitTest(at));
}

void CCustomTabCtrl::changeEvent(QEvent* event) {
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
    colours.Refresh(*this);
    update();
  }
  QWidget::changeEvent(event);
}

void CCustomTabCtrl::resizeEvent(QResizeEvent* event) {
  // Without arrows the user could not scroll back to the first tabs.
  if (!ArrowsShown()) firstShown = 0;
  QWidget::resizeEvent(event);
}

void CCustomTabCtrl::UpdateAccessibleName() {
  QStringList texts;
  for (const Tab& t : tabs) texts << t.text;
  setAccessibleName(texts.isEmpty() ? tr("Tabs") : texts.join(QStringLiteral(", ")));
}

}  // namespace qx4
