// The message boxes of the pages: a text of the string table, an exclamation
// icon and OK, captioned with the main window's title unless told otherwise.
#pragma once

#include <QString>

class QWidget;

namespace qx4 {

// The text of string `id` with "%1" and "%2" replaced by `a1` and `a2`.
QString PageText(int id, const QString& a1 = QString(), const QString& a2 = QString());
void ShowPageMessage(QWidget* page, const QString& text, const QString& title = QString());

}  // namespace qx4
