// The dialog-unit base: the captions of the templates fit their controls in
// the font they are drawn with, also in the longer languages to come.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "controls/CGradientButton.h"
#include "controls/DialogUnits.h"

namespace qx4 {
namespace {

TEST(DialogUnits, EdgesConvertSoNeighboursMeet) {
  using DialogUnits::ToPixels;
  EXPECT_EQ(ToPixels(0, 0, 4, 8), QRect(0, 0, DialogUnits::kBaseX, DialogUnits::kBaseY));
  const QRect a = ToPixels(305, 287, 64, 20);
  const QRect b = ToPixels(369, 287, 64, 20);  // the next button of the row
  EXPECT_EQ(a.right() + 1, b.left());
}

// The Connect button of the main window is 40 x 12 units.
TEST(DialogUnits, TheConnectButtonHoldsItsLongestCaptions) {
  CGradientButton button;
  button.setFont(DialogUnits::DialogFont());
  button.resize(DialogUnits::ToPixels(40, 12));
  const QFontMetrics m(button.font());
  for (const char* caption :
       {"Disconnect", "Déconnecter", "Desconectar", "Disconnetti", "Trennen"}) {
    const QString text = QString::fromUtf8(caption);
    EXPECT_LE(m.horizontalAdvance(text) + 6, button.width()) << caption;  // 3-pixel margins
    EXPECT_LE(m.height(), button.height() - 4) << caption;
  }
}

}  // namespace
}  // namespace qx4
