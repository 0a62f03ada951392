// What a screen reader sees of the skinned frame: besides its child controls,
// the drawn menu titles and caption buttons, each named and pressable.
#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace qx4 {

class CSkinnedFrame;

class SkinnedFrameAccessible : public QAccessibleWidget {
 public:
  explicit SkinnedFrameAccessible(CSkinnedFrame* frame);
  ~SkinnedFrameAccessible() override;

  // Makes every skinned frame answer with this interface; safe to repeat.
  static void Install();

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  CSkinnedFrame* Frame() const;
  int DrawnCount() const;

  // The drawn items' interfaces by item (titles, then the three caption
  // buttons), registered with Qt when first asked for.
  mutable std::vector<QAccessible::Id> drawn;
};

}  // namespace qx4
