// The four fonts of the curtain view, and the start-up registration of the
// digit face and of the substitutes for the faces Linux does not have.
#pragma once

#include <QFont>

namespace qx4 {

class ViewFonts {
 public:
  // Pixel heights follow points x dots per inch / 72, truncated.
  explicit ViewFonts(int dpi);

  // Registers "ZodidaVudu" from the program's resources and maps "Arial" and
  // "MS Sans Serif" to an installed face; call once at start-up.
  static bool RegisterApplicationFonts();
  // The exit step's removal of the digit face.
  static void RemoveApplicationFonts();

  static int PixelHeight(int points, int dpi) { return points * dpi / 72; }

  QFont label;    // default face, 6 pt
  QFont caption;  // "MS Sans Serif", 8 pt
  QFont title;    // "Arial", 10 pt bold
  QFont digits;   // "ZodidaVudu", 12 pt
};

}  // namespace qx4
