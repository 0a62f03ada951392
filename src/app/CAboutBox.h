// Help > About: the program's picture, name and version in a small modal box.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qx4 {

class CAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutBox(QWidget* parent = nullptr);

  QLabel* Picture() const { return picture; }
  QPushButton* OkButton() const { return ok; }

 private:
  QLabel* picture;
  QPushButton* ok;
};

}  // namespace qx4
