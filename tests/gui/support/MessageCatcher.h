// Runs an action that may show modal message boxes; records the title and
// text of each one and closes it with OK, as a user would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

namespace qx4::test {

struct ShownMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon;
};

template <typename F>
std::vector<ShownMessage> CatchMessages(F action) {
  std::vector<ShownMessage> shown;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown.push_back({box->windowTitle(), box->text(), box->icon()});
      box->button(QMessageBox::Ok)->click();
    }
  });
  poll.start();
  action();
  poll.stop();
  return shown;
}

}  // namespace qx4::test
