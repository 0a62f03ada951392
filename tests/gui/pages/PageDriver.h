// Finds the controls of a page by template id and works them as a user does.
#pragma once

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace qx4::test {

template <typename Page>
struct PageDriver {
  Page& page;

  template <typename W = QWidget>
  W* At(int id) const {
    auto* w = qobject_cast<W*>(page.Control(id));
    EXPECT_NE(w, nullptr) << id;
    return w;
  }
  QCheckBox* Check(int id) const { return At<QCheckBox>(id); }
  QRadioButton* Radio(int id) const { return At<QRadioButton>(id); }
  QComboBox* List(int id) const { return At<QComboBox>(id); }
  QLineEdit* Edit(int id) const { return At<QLineEdit>(id); }

  void Click(int id) const {
    QWidget* w = At(id);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
  }
  // Opens list `id` and clicks its entry `index`.
  void Pick(int id, int index) const {
    QComboBox* list = List(id);
    list->showPopup();
    QAbstractItemView* view = list->view();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(index, 0)).center());
    if (view->isVisible()) list->hidePopup();  // an unavailable entry leaves the list open
  }
  void Type(int id, const QString& text) const {
    QLineEdit* edit = Edit(id);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
};

}  // namespace qx4::test
