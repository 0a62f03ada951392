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

// The Connect button of the main window is 40 x 12 units. Its captions fit in
// the face the template font maps to here and in the wider one it falls back to.
TEST(DialogUnits, TheConnectButtonHoldsItsLongestCaptions) {
  CGradientButton button;
  button.resize(DialogUnits::ToPixels(40, 12));
  for (const char* family : {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}) {
    QFont font = DialogUnits::DialogFont();
    font.setFamily(QString::fromLatin1(family));
    const QFontMetrics m(font);
    for (const char* caption :
         {"Disconnect", "Déconnecter", "Desconectar", "Disconnetti", "Trennen"}) {
      const QString text = QString::fromUtf8(caption);
      EXPECT_LE(m.horizontalAdvance(text) + 6, button.width()) << family << ": " << caption;
      EXPECT_LE(m.height(), button.height() - 4) << family << ": " << caption;
    }
  }
}

}  // namespace
}  // namespace qx4
