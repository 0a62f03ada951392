// How the three digit displays write a number.
#pragma once

#include <QString>

namespace qx4 {

// Zero-padded to three digits: "007", "1234", "-005".
inline QString DigitText(int value) {
  return QString::asprintf("%.3d", value);
}

// What a display shows with no number (the idle readout, measures before the
// first), and the text a display's size is measured for.
inline QString IdleDigits() {
  return DigitText(0);
}

}  // namespace qx4
