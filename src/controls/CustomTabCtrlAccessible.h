// What a screen reader sees of the tab strip: each drawn tab as a page tab of
// its own, named by its text, selected as shown, and selected by a press.
#pragma once

#include "controls/CCustomTabCtrl.h"
#include "controls/DrawnPartsAccessible.h"

namespace qx4 {

class CustomTabCtrlAccessible : public DrawnPartsAccessible {
 public:
  explicit CustomTabCtrlAccessible(CCustomTabCtrl* strip);

  int PartCount() const override;
  QString PartName(int part) const override;
  QRect PartRect(int part) const override;
  QAccessible::Role PartRole(int part) const override;
  QAccessible::State PartState(int part) const override;
  void PressPart(int part) override;

 private:
  CCustomTabCtrl* Strip() const;
};

}  // namespace qx4
