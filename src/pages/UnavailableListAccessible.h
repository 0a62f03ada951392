// What a screen reader sees of the open list of a CUnavailableItemComboBox:
// one list item per entry, named by its text, and an unavailable entry
// reported as disabled, as it is drawn. Pressing an entry chooses it as a
// click does.
#pragma once

#include <QAccessibleWidget>
#include <vector>

class QAbstractItemView;

namespace qx4 {

class CUnavailableItemComboBox;

class UnavailableListAccessible : public QAccessibleWidget {
 public:
  UnavailableListAccessible(QAbstractItemView* list, CUnavailableItemComboBox* combo);
  ~UnavailableListAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  CUnavailableItemComboBox* Combo() const { return combo; }
  QAbstractItemView* List() const;

  // Makes the open list of every CUnavailableItemComboBox answer with this
  // interface; safe to repeat.
  static void Install();

 private:
  CUnavailableItemComboBox* combo;
  // The entries' interfaces, registered with Qt when first asked for.
  mutable std::vector<QAccessible::Id> entries;
};

}  // namespace qx4
