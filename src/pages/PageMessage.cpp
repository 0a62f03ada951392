#include "pages/PageMessage.h"

#include <QMessageBox>
#include <QWidget>

#include "device/StringTable.h"

namespace qx4 {

QString PageText(int id, const QString& a1, const QString& a2) {
  // Each placeholder is replaced as text, so a translated text is never a format.
  QString text = QString::fromStdString(LoadText(id));
  text.replace(QStringLiteral("%1"), a1);
  text.replace(QStringLiteral("%2"), a2);
  return text;
}

void ShowPageMessage(QWidget* page, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Warning, title.isEmpty() ? page->window()->windowTitle() : title,
                  text, QMessageBox::Ok, page);
  box.exec();
}

}  // namespace qx4
