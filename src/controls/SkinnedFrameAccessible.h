// What a screen reader sees of the skinned frame: besides its child controls,
// the drawn menu titles, each holding its menu, and the caption buttons, each
// named and pressable.
#pragma once

#include "controls/CSkinnedFrame.h"
#include "controls/DrawnPartsAccessible.h"

namespace qx4 {

class SkinnedFrameAccessible : public DrawnPartsAccessible {
 public:
  explicit SkinnedFrameAccessible(CSkinnedFrame* frame);

  // The titles, then the caption buttons the frame has.
  int PartCount() const override;
  QString PartName(int part) const override;
  QRect PartRect(int part) const override;
  QAccessible::Role PartRole(int part) const override;
  // A title's menu, so that its popup has a place in the tree.
  QAccessibleInterface* PartChild(int part) const override;
  void PressPart(int part) override;

 private:
  CSkinnedFrame* Frame() const;
  // The caption button of a part after the titles.
  CSkinnedFrame::CaptionButton ButtonOf(int part) const;
};

}  // namespace qx4
