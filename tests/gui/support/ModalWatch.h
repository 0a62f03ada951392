// While it lives, hands every modal dialog that opens to `answer`, once that
// dialog's own event loop runs: the moment a user first sees it. No polling,
// so nothing depends on how soon a timer comes round.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <functional>
#include <utility>

namespace qx4::test {

class ModalWatch : public QObject {
 public:
  explicit ModalWatch(std::function<void(QDialog&)> answerDialog)
      : answer(std::move(answerDialog)) {
    qApp->installEventFilter(this);
  }
  ~ModalWatch() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(object);
    if (event->type() == QEvent::Show && !event->spontaneous() && dialog && dialog->isModal()) {
      // Queued: QDialog::exec shows the dialog before it starts the loop that an answer ends.
      // With the dialog as context the call is dropped if the dialog goes first.
      QMetaObject::invokeMethod(
          dialog,
          [watch = QPointer<ModalWatch>(this), dialog] {
            ModalWatch* alive = watch.data();
            if (alive != nullptr && dialog->isVisible()) alive->answer(*dialog);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void(QDialog&)> answer;
};

}  // namespace qx4::test
