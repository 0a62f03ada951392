// The about box: its texts in each language fit their controls, the picture is
// centred, OK ends it, and every control has an accessible name.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include "app/CAboutBox.h"
#include "controls/CGradientButton.h"

namespace qx4 {
namespace {

// Each test builds a real CAboutBox and reads it through its accessors. One checks the layout and
// that clicking OK closes the box as accepted. The other installs a translator first and then
// builds a fresh box, so texts set during construction are measured in that language.
TEST(AboutBox, CentresItsPictureAndEndsWithItsGradientOk) {
  CAboutBox box;
  EXPECT_EQ(box.windowTitle(), "About QX4 Host");
  box.show();
  const QRect picture = box.Picture()->geometry();
  // QRect::right() is left + width - 1, hence the extra 1: in a box 300 wide, a picture 192 wide
  // at 54 has right 245 and leaves 300 - 245 - 1 = 54. One pixel of difference is allowed for an
  // odd remainder.
  EXPECT_LE(std::abs(picture.left() - (box.width() - picture.right() - 1)), 1);
  EXPECT_TRUE(box.OkButton()->isDefault());
  EXPECT_NE(qobject_cast<CGradientButton*>(box.OkButton()), nullptr) << "OK has the program's face";
  box.OkButton()->click();
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(AboutBox, EveryControlIsNamedAndEveryTextFitsInEveryLanguage) {
  for (const char* suffix : {"Eng", "Deu", "Esp", "Fra", "Ita"}) {
    SCOPED_TRACE(suffix);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QDir(QStringLiteral(QX4_PROGRAM_FOLDER))
                                    .filePath(QStringLiteral("QX4LANHost%1.qm").arg(suffix))));
    QCoreApplication::installTranslator(&translator);
    CAboutBox box;
    box.show();
    for (QWidget* w : box.findChildren<QWidget*>()) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
      if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
      }
    }
    const QPushButton* ok = box.OkButton();
    EXPECT_LE(ok->fontMetrics().horizontalAdvance(ok->text()) + 6, ok->width());
    EXPECT_GE(box.Picture()->width(), 192);
    EXPECT_GE(box.Picture()->height(), 80);
    // Installed translators stay with the application, so this one is taken out before the next
    // language is loaded.
    QCoreApplication::removeTranslator(&translator);
  }
}

}  // namespace
}  // namespace qx4
