/*
 * Keeps a combo box's choices to entries whose item data has bit 0 set. That bit is the source of
 * truth: the model's signals lead to MirrorAvailability, which copies it into the item flags Qt
 * itself obeys, while painting, keys and mouse filtering read it through IsItemEnabled or
 * Available. Keys on the closed control end in SelectByUser, which reports SelectionChanged
 * itself; choices confirmed through Qt arrive at OnActivated, which undoes an unavailable one
 * later from the event queue. The open list is handled by eventFilter, since its events go to the
 * view and not to this widget.
 */
#include "pages/CUnavailableItemComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "pages/UnavailableListAccessible.h"

namespace qx4 {

namespace {

// The entry's text starts this many pixels right of and below its top-left corner.
constexpr int kTextOffset = 2;

// Other bits are ignored: 3 is available, 2 is not. An entry without this data reads as 0 and so
// is unavailable.
bool Available(const QModelIndex& index) {
  return (index.data(Qt::UserRole).toULongLong() & 1) != 0;
}

// Entries of the open list: grey and never highlighted while unavailable.
class UnavailableItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QPalette& pal = option.palette;
    // The control's state, not the entry's: an unavailable entry of an enabled
    // control stays on the window colour.
    const auto* combo = static_cast<const QWidget*>(parent());
    // The cast above holds because the constructor makes the combo box the delegate's parent.
    const bool enabled = combo->isEnabled();
    const bool available = enabled && Available(index);
    const bool selected =
        available && (option.state & (QStyle::State_Selected | QStyle::State_MouseOver)) != 0;
    QColor background = enabled ? pal.color(QPalette::Active, QPalette::Base)
                                : pal.color(QPalette::Active, QPalette::Button);
    QColor text = available ? pal.color(QPalette::Active, QPalette::Text)
                            : QColor(CUnavailableItemComboBox::kUnavailableText);
    if (selected) {
      background = pal.color(QPalette::Active, QPalette::Highlight);
      text = pal.color(QPalette::Active, QPalette::HighlightedText);
    }
    // The painter goes on to other entries, so the pen and font set here must be undone.
    p->save();
    p->fillRect(option.rect, background);
    p->setPen(text);
    p->setFont(option.font);
    p->drawText(option.rect.adjusted(kTextOffset, kTextOffset, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                index.data(Qt::DisplayRole).toString());
    p->restore();
  }

  // Tall enough for the text drawn kTextOffset below the top, descenders and all.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // With a font 16 pixels high the entry gets at least 20.
    size.setHeight(std::max(size.height(), option.fontMetrics.height() + 2 * kTextOffset));
    return size;
  }
};

}  // namespace

CUnavailableItemComboBox::CUnavailableItemComboBox(QWidget* parent) : QComboBox(parent) {
  // Comes before anything can ask for the list's accessible interface, because Qt keeps the first
  // one it makes for an object.
  UnavailableListAccessible::Install();
  setItemDelegate(new UnavailableItemDelegate(this));
  // After the popup's own filters, so that these see the events first.
  view()->installEventFilter(this);
  // Mouse events arrive at the viewport and key events at the view, so both are watched.
  view()->viewport()->installEventFilter(this);
  // These two connections belong to the model in place now; a model set later would need its own.
  connect(model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex& to) {
            MirrorAvailability(from.row(), to.row());
          });
  // An entry inserted with its data already in place need not report a change of data, so new rows
  // are mirrored as well.
  connect(model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { MirrorAvailability(first, last); });
  // Going from A to B leaves A in savedText and B in shownText, so OnActivated can return to A.
  // Texts are kept rather than indexes, which shift when entries come and go.
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    savedText = shownText;
    shownText = currentText();
  });
  connect(this, &QComboBox::activated, this, &CUnavailableItemComboBox::OnActivated);
}

bool CUnavailableItemComboBox::IsItemEnabled(int index) const {
  if (index >= count()) return true;
  // A negative index is unavailable, so a failed search, which gives -1, is refused by callers
  // without a separate test.
  return index >= 0 && Available(model()->index(index, modelColumn(), rootModelIndex()));
}

void CUnavailableItemComboBox::SetItemAvailable(int index, bool available) {
  // Replaces the whole value, not just bit 0. The model's change signal then brings the item flag
  // into line through MirrorAvailability.
  setItemData(index, available ? 1 : 0, Qt::UserRole);
}

void CUnavailableItemComboBox::MirrorAvailability(int first, int last) {
  auto* items = qobject_cast<QStandardItemModel*>(model());
  // Only a standard item model has items to flag. With another model the painting and this class's
  // own key handling still follow bit 0.
  if (items == nullptr) return;
  for (int i = first; i <= last; ++i) {
    QStandardItem* item = items->item(i, modelColumn());
    if (item == nullptr) continue;
    const bool available = IsItemEnabled(i);
    // Changing the flags reports a change of data again; stop when they agree.
    if (item->isEnabled() != available) item->setEnabled(available);
  }
}

void CUnavailableItemComboBox::OnActivated(int index) {
  if (IsItemEnabled(index)) {
    emit SelectionChanged(index);
    return;
  }
  // A confirmed entry that is unavailable is undone once the confirmation is over.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Judges what is shown when the queued call runs, so a selection changed to an available
        // entry meanwhile is kept. A text that is no longer in the list finds -1 and counts as
        // unavailable.
        if (IsItemEnabled(findText(currentText(), Qt::MatchExactly))) return;
        setCurrentIndex(findText(savedText, Qt::MatchExactly));
        emit SelectionChanged(currentIndex());
      },
      Qt::QueuedConnection);
}

int CUnavailableItemComboBox::FindAvailable(int start, int step) const {
  // Does not wrap. With entries 1 and 2 of 0 to 3 unavailable, start 1 and step 1 give 3; start 4
  // gives -1 at once.
  for (int i = start; i >= 0 && i < count(); i += step) {
    if (IsItemEnabled(i)) return i;
  }
  return -1;
}

int CUnavailableItemComboBox::LookUpCharacter(QChar c, int from) const {
  const int n = count();
  const QString prefix(c);
  // Entry `from` is tried last: among five entries, 3 leads to 4, 0, 1, 2, 3. With no selection,
  // -1 starts at entry 0.
  for (int k = 1; k <= n; ++k) {
    const int i = (from + k + n) % n;
    if (itemText(i).startsWith(prefix, Qt::CaseInsensitive)) return i;
  }
  return -1;
}

void CUnavailableItemComboBox::SelectByUser(int index) {
  if (index < 0) return;
  // setCurrentIndex does not emit activated, so the user's change is reported by hand. It is
  // reported even if the index was already current, as with End on the last entry.
  setCurrentIndex(index);
  emit SelectionChanged(index);
}

void CUnavailableItemComboBox::ChooseFromList(int index) {
  // IsItemEnabled accepts indexes past the end, hence the second test.
  if (!IsItemEnabled(index) || index >= count()) return;
  hidePopup();
  SelectByUser(index);
}

// The open list follows the closed control's table for End, Home and letters;
// the arrows already skip entries whose enabled flag is cleared.
bool CUnavailableItemComboBox::ListKeyPress(const QKeyEvent* event) {
  // Starts from the highlighted row of the list, which may differ from the combo box's current
  // index while the list is open.
  const int current = view()->currentIndex().row();
  int target = -1;
  switch (event->key()) {
    case Qt::Key_End:
      target = FindAvailable(count() - 1, -1);
      break;
    case Qt::Key_Home:
      target = FindAvailable(0, 1);
      break;
    default: {
      const QString typed = event->text();
      // Space, Enter, Escape and the arrows leave here, so the view and popup handle them as
      // usual.
      if (typed.size() != 1 || !typed[0].isPrint() || typed[0] == QLatin1Char(' ')) return false;
      const int found = LookUpCharacter(typed[0], current);
      if (IsItemEnabled(found)) target = found;
      break;
    }
  }
  // Moves the highlight only; nothing is chosen until the user confirms. The key counts as handled
  // even without a target, which keeps the view's own search by letter from running.
  if (target >= 0) view()->setCurrentIndex(model()->index(target, modelColumn(), rootModelIndex()));
  return true;
}

void CUnavailableItemComboBox::keyPressEvent(QKeyEvent* event) {
  if (count() == 0) {
    QComboBox::keyPressEvent(event);
    return;
  }
  const int current = currentIndex();
  switch (event->key()) {
    case Qt::Key_End:
      SelectByUser(FindAvailable(count() - 1, -1));
      return;
    case Qt::Key_Home:
      SelectByUser(FindAvailable(0, 1));
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      // At entry 0 the search starts at -1 and finds nothing, so the selection stays. Without a
      // selection the first available entry is taken.
      SelectByUser(current < 0 ? FindAvailable(0, 1) : FindAvailable(current - 1, -1));
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      if (event->modifiers() & Qt::AltModifier) break;  // opens the list
      SelectByUser(current < 0 ? FindAvailable(0, 1) : FindAvailable(current + 1, 1));
      return;
    default:
      break;
  }
  const QString typed = event->text();
  if (typed.size() == 1 && typed[0].isPrint() && typed[0] != QLatin1Char(' ')) {
    const int found = LookUpCharacter(typed[0], current);
    // A letter matched by the current entry alone finds that entry again, which is no change to
    // report. An unavailable match is not passed over for a later one.
    if (found != current && IsItemEnabled(found)) SelectByUser(found);
    return;
  }
  QComboBox::keyPressEvent(event);
}

void CUnavailableItemComboBox::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const int current = currentIndex();
  // The program may itself select an unavailable entry, so the closed control has to show grey
  // too. With no selection the palette stays as it is.
  if (current >= 0 && !(isEnabled() && IsItemEnabled(current)))
    option.palette = UnavailablePalette(option.palette);
  p.drawComplexControl(QStyle::CC_ComboBox, option);
  p.drawControl(QStyle::CE_ComboBoxLabel, option);
}

const QPalette& CUnavailableItemComboBox::UnavailablePalette(const QPalette& base) {
  if (unavailableFrom != base.cacheKey() || unavailableFrom == 0) {
    unavailable = base;
    // Without a colour group, setColor covers the active, inactive and disabled groups alike.
    for (QPalette::ColorRole role :
         {QPalette::Text, QPalette::ButtonText, QPalette::WindowText, QPalette::HighlightedText}) {
      unavailable.setColor(role, QColor(kUnavailableText));
    }
    unavailableFrom = base.cacheKey();
  }
  return unavailable;
}

bool CUnavailableItemComboBox::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The release too: the popup takes its row as the choice, and that row is
  // the available entry the pointer passed over last.
  if (watched == view()->viewport() &&
      (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
       type == QEvent::MouseButtonDblClick)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex at = view()->indexAt(mouse->position().toPoint());
    // A swallowed click leaves the list open; one beside the entries goes on to the popup.
    if (at.isValid() && !IsItemEnabled(at.row())) return true;
  }
  if (watched == view() && type == QEvent::KeyPress && count() > 0 &&
      ListKeyPress(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace qx4
