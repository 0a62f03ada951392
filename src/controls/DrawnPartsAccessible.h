// What a screen reader sees of a control that draws parts of itself (menu
// titles, caption buttons, tabs): besides its child widgets, each drawn part
// as an element of its own, named, placed where it is drawn and pressable.
#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace qx4 {

class DrawnPartsAccessible : public QAccessibleWidget {
 public:
  DrawnPartsAccessible(QWidget* owner, QAccessible::Role role);
  ~DrawnPartsAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  // The drawn parts, numbered from 0; rectangles in the owner's coordinates.
  virtual int PartCount() const = 0;
  virtual QString PartName(int part) const = 0;
  virtual QRect PartRect(int part) const = 0;
  virtual QAccessible::Role PartRole(int part) const = 0;
  virtual QAccessible::State PartState(int part) const;
  // What the part opens, shown as its one child (a menu title's popup); none by default.
  virtual QAccessibleInterface* PartChild(int part) const;
  // What a click on the part does.
  virtual void PressPart(int part) = 0;

 private:
  // The parts' interfaces, registered with Qt when first asked for.
  mutable std::vector<QAccessible::Id> parts;
};

// Makes every `Widget` answer a screen reader with an `Interface`; safe to repeat.
template <class Widget, class Interface>
void InstallAccessible() {
  static const bool installed =
      (QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
         auto* widget = qobject_cast<Widget*>(object);
         return widget != nullptr ? new Interface(widget) : nullptr;
       }),
       true);
  (void)installed;
}

}  // namespace qx4
