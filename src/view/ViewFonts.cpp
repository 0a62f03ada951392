/*
 * Makes the view's four fonts at pixel heights derived from the dpi, and registers the digit font
 * with the application. The font's id is shared by registering and removing: a second registration
 * adds nothing, and removal resets it so the font can be added again.
 */
#include "view/ViewFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "view/ViewResources.h"

namespace qx4 {

namespace {

int digitFontId = -1;

QFont MakeFont(const QString& family, int pixels, QFont::Weight weight) {
  // An empty family takes the application's font, so the application object should exist first.
  QFont f = family.isEmpty() ? QGuiApplication::font() : QFont(family);
  f.setPixelSize(pixels);
  f.setWeight(weight);
  return f;
}

}  // namespace

ViewFonts::ViewFonts(int dpi)
    : label(MakeFont(QString(), PixelHeight(6, dpi), QFont::Normal)),
      caption(MakeFont(QStringLiteral("MS Sans Serif"), PixelHeight(8, dpi), QFont::Normal)),
      title(MakeFont(QStringLiteral("Arial"), PixelHeight(10, dpi), QFont::Bold)),
      digits(MakeFont(QStringLiteral("ZodidaVudu"), PixelHeight(12, dpi), QFont::Normal)) {}

bool ViewFonts::RegisterApplicationFonts() {
  EnsureViewResources();
  // Qt uses a substitute only where the named family is missing.
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  if (digitFontId < 0) {
    digitFontId = QFontDatabase::addApplicationFont(QStringLiteral(":/qx4/fonts/ZodidaVudu.ttf"));
  }
  return digitFontId >= 0;
}

void ViewFonts::RemoveApplicationFonts() {
  if (digitFontId < 0) return;
  QFontDatabase::removeApplicationFont(digitFontId);
  digitFontId = -1;
}

}  // namespace qx4
