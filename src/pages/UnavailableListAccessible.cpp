/*
 * Presents the open list to assistive tools as one ListEntry per row. Install adds a factory that
 * gives the view of a CUnavailableItemComboBox this interface; child() then creates entries on
 * demand and registers them with Qt, keeping their ids in `entries`. An entry stores only the view
 * and a row number, and goes back through Owner() to the list's interface and the combo box for
 * its text, state and actions. The list's interface deletes the registered entries when it is
 * destroyed.
 */
#include "pages/UnavailableListAccessible.h"

#include <QAbstractItemView>
#include <QPointer>

#include "pages/CUnavailableItemComboBox.h"

namespace qx4 {

namespace {

// One entry of the open list; it asks the list's interface for everything, so
// it follows the list as entries come and go.
class ListEntry : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The row is a position, not an identity: after an insertion above it, this object describes
  // whichever entry now stands there.
  ListEntry(QAbstractItemView* l, int r) : list(l), row(r) {}

  bool isValid() const override { return Owner() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    const QWidget* top = list ? list->window() : nullptr;
    return top != nullptr ? top->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return list ? QAccessible::queryAccessibleInterface(list.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    const UnavailableListAccessible* o = Owner();
    return o != nullptr && t == QAccessible::Name ? o->Combo()->itemText(row) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const UnavailableListAccessible* o = Owner();
    if (o == nullptr) return {};
    const QAbstractItemView* view = list.data();
    const QAbstractItemModel* entries = view != nullptr ? view->model() : nullptr;
    const QWidget* port = view != nullptr ? view->viewport() : nullptr;
    if (entries == nullptr || port == nullptr) return {};
    // visualRect answers in viewport coordinates, while accessibility expects screen coordinates,
    // hence the mapping of the corner.
    const QRect local = view->visualRect(entries->index(row, o->Combo()->modelColumn()));
    return {port->mapToGlobal(local.topLeft()), local.size()};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    const UnavailableListAccessible* o = Owner();
    const QAbstractItemView* view = list.data();
    if (o == nullptr || view == nullptr) return s;
    const bool current = view->currentIndex().row() == row;
    s.disabled = !o->Combo()->IsItemEnabled(row);
    s.selectable = s.focusable = !s.disabled;
    // A current but unavailable entry can be reported as focused, yet not as selected.
    s.selected = current && !s.disabled;
    s.focused = current && view->hasFocus();
    s.invisible = !view->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: with two base classes the action part has its own address, and the caller
    // turns the void pointer straight back into that type.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    // ChooseFromList checks availability itself, so pressing an unavailable entry changes nothing.
    if (const UnavailableListAccessible* o = Owner(); o != nullptr && name == pressAction())
      o->Combo()->ChooseFromList(row);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // The list's interface while it still has this entry.
  const UnavailableListAccessible* Owner() const {
    // The QPointer turns null when the view is destroyed, so an entry still held by a client
    // becomes invalid instead of reaching a dead object.
    if (!list) return nullptr;
    const auto* o = dynamic_cast<UnavailableListAccessible*>(
        QAccessible::queryAccessibleInterface(list.data()));
    // When the list shrinks to three entries, rows 3 and up become invalid, and they are valid
    // again once it grows back.
    return o != nullptr && row < o->childCount() ? o : nullptr;
  }

  QPointer<QAbstractItemView> list;
  int row;
};

}  // namespace

UnavailableListAccessible::UnavailableListAccessible(QAbstractItemView* list,
                                                     CUnavailableItemComboBox* owner)
    : QAccessibleWidget(list, QAccessible::List), combo(owner) {}

UnavailableListAccessible::~UnavailableListAccessible() {
  // Registration handed the entries to Qt's cache; deleting by id removes them there and frees
  // them. An id of 0 marks a row that was not asked for.
  for (QAccessible::Id id : entries) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

QAbstractItemView* UnavailableListAccessible::List() const {
  // The cast holds because the constructor accepts nothing but an item view.
  return static_cast<QAbstractItemView*>(widget());
}

int UnavailableListAccessible::childCount() const {
  return combo->count();
}

QAccessibleInterface* UnavailableListAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // Asking for row 3 first grows the vector to four ids, with rows 0 to 2 left at 0 until needed.
  if (entries.size() <= static_cast<std::size_t>(index))
    entries.resize(static_cast<std::size_t>(index) + 1, 0);
  QAccessible::Id& id = entries[static_cast<std::size_t>(index)];
  if (id == 0) id = QAccessible::registerAccessibleInterface(new ListEntry(List(), index));
  return QAccessible::accessibleInterface(id);
}

int UnavailableListAccessible::indexOfChild(const QAccessibleInterface* entry) const {
  // Searches only entries already made; any other interface cannot be one of this list's children.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] != 0 && QAccessible::accessibleInterface(entries[i]) == entry)
      return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* UnavailableListAccessible::childAt(int x, int y) const {
  // The point comes in screen coordinates; a spot beside the entries gives null.
  const QModelIndex at = List()->indexAt(List()->viewport()->mapFromGlobal(QPoint(x, y)));
  return at.isValid() ? child(at.row()) : nullptr;
}

void UnavailableListAccessible::Install() {
  // The static local makes the installation happen once however many combo boxes are built.
  // installFactory returns nothing, so the comma expression supplies the value.
  static const bool installed =
      (QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
         auto* list = qobject_cast<QAbstractItemView*>(object);
         // Null means this factory does not answer, and Qt goes on to its other ones.
         if (list == nullptr) return nullptr;
         // The open list lives in a popup frame whose parent is the combo box.
         for (QObject* up = list->parent(); up != nullptr; up = up->parent()) {
           auto* combo = qobject_cast<CUnavailableItemComboBox*>(up);
           if (combo != nullptr)
             return combo->view() == list ? new UnavailableListAccessible(list, combo) : nullptr;
         }
         return nullptr;
       }),
       true);
  (void)installed;
}

}  // namespace qx4
