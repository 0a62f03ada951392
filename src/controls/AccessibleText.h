// The accessible name of a control from its caption: mnemonic marks dropped,
// line breaks read as spaces, a trailing colon of a label left out.
#pragma once

#include <QString>

namespace qx4 {

inline QString AccessibleText(QString caption) {
  caption.remove(QLatin1Char('&')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  caption = caption.trimmed();
  if (caption.endsWith(QLatin1Char(':'))) caption = caption.chopped(1).trimmed();
  return caption;
}

}  // namespace qx4
