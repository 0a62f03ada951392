/*
 * Numbers the drawn parts of the skinned frame, menu titles first and caption buttons after them,
 * and asks the frame afresh for each answer.
 */
#include "controls/SkinnedFrameAccessible.h"

#include <QMenu>

namespace qx4 {

SkinnedFrameAccessible::SkinnedFrameAccessible(CSkinnedFrame* frame)
    : DrawnPartsAccessible(frame, QAccessible::Window) {}

CSkinnedFrame* SkinnedFrameAccessible::Frame() const {
  return static_cast<CSkinnedFrame*>(widget());
}

CSkinnedFrame::CaptionButton SkinnedFrameAccessible::ButtonOf(int part) const {
  // The enum values must run on from Minimize with the maximize button second. With 4 menus and no
  // maximize box, part 4 gives 0, Minimize, and part 5 gives 1, raised to 2 to step over the
  // absent button.
  int third = part - Frame()->MenuCount();
  if (third > 0 && !Frame()->HasMaximizeBox()) ++third;
  return static_cast<CSkinnedFrame::CaptionButton>(CSkinnedFrame::Minimize + third);
}

int SkinnedFrameAccessible::PartCount() const {
  return Frame()->MenuCount() + (Frame()->HasMaximizeBox() ? 3 : 2);
}

QString SkinnedFrameAccessible::PartName(int part) const {
  if (part < Frame()->MenuCount()) return Frame()->MenuTitle(part);
  return Frame()->CaptionButtonName(ButtonOf(part));
}

QRect SkinnedFrameAccessible::PartRect(int part) const {
  if (part < Frame()->MenuCount()) return Frame()->MenuTitleRect(part);
  return Frame()->CaptionButtonRect(ButtonOf(part));
}

QAccessible::Role SkinnedFrameAccessible::PartRole(int part) const {
  return part < Frame()->MenuCount() ? QAccessible::MenuItem : QAccessible::PushButton;
}

QAccessibleInterface* SkinnedFrameAccessible::PartChild(int part) const {
  // Reached for caption buttons as well, so Menu() must accept a number past the last title.
  QMenu* menu = Frame()->Menu(part);
  return menu != nullptr ? QAccessible::queryAccessibleInterface(menu) : nullptr;
}

void SkinnedFrameAccessible::PressPart(int part) {
  if (part < Frame()->MenuCount()) {
    Frame()->OpenMenu(part);
  } else {
    Frame()->PressCaptionButton(ButtonOf(part));
  }
}

}  // namespace qx4
