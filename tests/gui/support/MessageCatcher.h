// Runs an action that may show modal message boxes; records the title and
// text of each one and closes it with OK, as a user would.
#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <vector>

#include "ModalWatch.h"

namespace qx4::test {

struct ShownMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon;
};

template <typename F>
std::vector<ShownMessage> CatchMessages(F action) {
  std::vector<ShownMessage> shown;
  const ModalWatch watch([&shown](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      shown.push_back({box->windowTitle(), box->text(), box->icon()});
      box->button(QMessageBox::Ok)->click();
    }
  });
  action();
  return shown;
}

}  // namespace qx4::test
