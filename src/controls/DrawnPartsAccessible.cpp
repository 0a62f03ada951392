/*
 * Presents the drawn parts of a widget as accessible children that follow its real child widgets.
 * An interface for a part is created when it is first asked for and registered with Qt, and its id
 * is kept in a list that lookup, index search and destruction share. Each part holds just its
 * owner widget and its number, and passes questions on to the owner's interface, where a subclass
 * supplies the answers. When the owner is gone or the number is past the count, the part answers
 * as invalid or empty.
 */
#include "controls/DrawnPartsAccessible.h"

#include <QPointer>
#include <QWidget>

namespace qx4 {

namespace {

// One drawn part; it asks its owner's interface for everything, so it follows
// the owner as parts come and go.
class DrawnPart : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  DrawnPart(QWidget* o, int p) : owner(o), part(p) {}

  bool isValid() const override { return Live() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    const QWidget* top = owner ? owner->window() : nullptr;
    return top != nullptr ? top->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override { return Owner(); }
  QAccessibleInterface* child(int index) const override { return index == 0 ? Opened() : nullptr; }
  int childCount() const override { return Opened() != nullptr ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* c) const override {
    // Opened() may be null, so without the first test a null argument would match a part that has
    // no child.
    return c != nullptr && c == Opened() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    const DrawnPartsAccessible* o = Live();
    return o != nullptr && t == QAccessible::Name ? o->PartName(part) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const DrawnPartsAccessible* o = Live();
    if (o == nullptr) return QRect();
    const QRect local = o->PartRect(part);
    // Qt expects screen coordinates, so the corner is mapped and the size kept.
    return {owner->mapToGlobal(local.topLeft()), local.size()};
  }
  QAccessible::Role role() const override {
    const DrawnPartsAccessible* o = Live();
    return o != nullptr ? o->PartRole(part) : QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    const DrawnPartsAccessible* o = Live();
    return o != nullptr ? o->PartState(part) : QAccessible::State();
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (DrawnPartsAccessible* o = Live(); o != nullptr && name == pressAction()) o->PressPart(part);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  DrawnPartsAccessible* Owner() const {
    // The guarded pointer turns null when the widget is destroyed, and the cast gives null for an
    // interface of another kind.
    return owner ? dynamic_cast<DrawnPartsAccessible*>(
                       QAccessible::queryAccessibleInterface(owner.data()))
                 : nullptr;
  }
  QAccessibleInterface* Opened() const {
    const DrawnPartsAccessible* o = Live();
    return o != nullptr ? o->PartChild(part) : nullptr;
  }
  // The owner's interface while it still has this part.
  DrawnPartsAccessible* Live() const {
    DrawnPartsAccessible* o = Owner();
    // Part 3 goes dead when the count drops to 3 and answers again when it grows to 4.
    return o != nullptr && part < o->PartCount() ? o : nullptr;
  }

  QPointer<QWidget> owner;
  int part;
};

}  // namespace

DrawnPartsAccessible::DrawnPartsAccessible(QWidget* owner, QAccessible::Role role)
    : QAccessibleWidget(owner, role) {}

DrawnPartsAccessible::~DrawnPartsAccessible() {
  // Qt's cache owns the registered interfaces, so they are deleted by id; 0 marks a slot never
  // asked for.
  for (QAccessible::Id id : parts) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

QAccessible::State DrawnPartsAccessible::PartState(int) const {
  return {};
}

QAccessibleInterface* DrawnPartsAccessible::PartChild(int) const {
  return nullptr;
}

int DrawnPartsAccessible::childCount() const {
  return QAccessibleWidget::childCount() + PartCount();
}

QAccessibleInterface* DrawnPartsAccessible::child(int index) const {
  const int widgets = QAccessibleWidget::childCount();
  if (index < widgets) return QAccessibleWidget::child(index);
  // With 2 child widgets and 3 parts, index 3 is part 1 and index 5 is refused.
  const int part = index - widgets;
  if (part < 0 || part >= PartCount()) return nullptr;
  if (parts.size() <= static_cast<std::size_t>(part))
    parts.resize(static_cast<std::size_t>(part) + 1, 0);
  QAccessible::Id& id = parts[static_cast<std::size_t>(part)];
  if (id == 0) id = QAccessible::registerAccessibleInterface(new DrawnPart(widget(), part));
  return QAccessible::accessibleInterface(id);
}

int DrawnPartsAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Parts not yet handed out have no interface that a caller could hold, so searching the list is
  // enough.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] != 0 && QAccessible::accessibleInterface(parts[i]) == child) {
      return QAccessibleWidget::childCount() + static_cast<int>(i);
    }
  }
  return QAccessibleWidget::indexOfChild(child);
}

}  // namespace qx4
