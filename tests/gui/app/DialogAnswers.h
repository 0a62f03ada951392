// Answers the modal boxes an action shows, as a user would: a question by its
// text (Yes when listed with true, else No), a message with OK, a file dialog
// with the next path of a list, put into its file-name field and accepted with
// Enter. Records the text and the caption of every box.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <map>

#include "../support/ModalWatch.h"

namespace qx4::test {

struct DialogAnswers {
  std::map<QString, bool> yes;
  QStringList files;
  QStringList shown;
  QStringList folders;  // where each file dialog opened
  QStringList chosen;   // what each file dialog accepted
  QStringList titles;   // the caption of each box and dialog

  template <typename F>
  void During(F action) {
    const ModalWatch watch([this](QDialog& dialog) { Answer(dialog); });
    action();
  }

 private:
  void Answer(QDialog& dialog) {
    titles.append(dialog.windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      shown.append(box->text());
      if (QAbstractButton* no = box->button(QMessageBox::No)) {
        const auto it = yes.find(box->text());
        (it != yes.end() && it->second ? box->button(QMessageBox::Yes) : no)->click();
      } else {
        box->button(QMessageBox::Ok)->click();
      }
    } else if (auto* fileDialog = qobject_cast<QFileDialog*>(&dialog)) {
      shown.append(QStringLiteral("file dialog"));
      folders.append(fileDialog->directory().absolutePath());
      if (files.isEmpty()) {
        fileDialog->reject();
      } else {
        Choose(*fileDialog, files.takeFirst());
      }
    }
  }

  // The whole path goes into the name field at once, as pasted: typed key by
  // key it would open the field's completer, whose list the dialog fills from
  // a thread of its own.
  void Choose(QFileDialog& dialog, const QString& path) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr) {
      ADD_FAILURE() << "the file dialog has no name field";
      dialog.reject();
      return;
    }
    name->setFocus();
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
    const QString selected = dialog.selectedFiles().value(0);
    const bool asTyped = selected == path || selected == path + '.' + dialog.defaultSuffix();
    if (dialog.result() != QDialog::Accepted || !asTyped) {
      ADD_FAILURE() << "the file dialog did not accept " << path.toStdString() << " (has "
                    << selected.toStdString() << ")";
      dialog.reject();
      return;
    }
    chosen.append(selected);
  }
};

}  // namespace qx4::test
