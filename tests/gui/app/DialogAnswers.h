// Answers the modal boxes an action shows, as a user would: a question by its
// text (Yes when listed with true, else No), a message with OK, a file dialog
// with the next path of a list typed into its name field. Records the text of every box.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <map>

namespace qx4::test {

struct DialogAnswers {
  std::map<QString, bool> yes;
  QStringList files;
  QStringList shown;
  QStringList folders;  // where each file dialog opened

  template <typename F>
  void During(F action) {
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [this] { AnswerActive(); });
    poll.start();
    action();
    poll.stop();
  }

 private:
  void AnswerActive() {
    QWidget* active = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(active)) {
      shown.append(box->text());
      if (QAbstractButton* no = box->button(QMessageBox::No)) {
        const auto it = yes.find(box->text());
        (it != yes.end() && it->second ? box->button(QMessageBox::Yes) : no)->click();
      } else {
        box->button(QMessageBox::Ok)->click();
      }
    } else if (auto* dialog = qobject_cast<QFileDialog*>(active)) {
      shown.append(QStringLiteral("file dialog"));
      folders.append(dialog->directory().absolutePath());
      if (files.isEmpty()) {
        dialog->reject();
      } else {
        // Typed into the name field, as a user does: selectFile waits for the
        // folder's listing, which loads on a thread of its own.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(files.takeFirst());
        static_cast<QDialog*>(dialog)->accept();  // the file dialog's own checks run
      }
    }
  }
};

}  // namespace qx4::test
