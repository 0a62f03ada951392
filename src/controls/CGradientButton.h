// The program's push button: a vertical gradient face with a bevel, drawn by
// the program on displays of more than 256 colours and left to the style as a
// standard button on others.
#pragma once

#include <QColor>
#include <QPushButton>

namespace qx4 {

class CGradientButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CGradientButton(const QString& text = QString(), QWidget* parent = nullptr);

  // Chosen from the screen's depth; the program may override it.
  void SetLowColourDisplay(bool low) {
    lowColour = low;
    update();
  }
  bool OwnerDrawn() const { return !lowColour; }

  // Top colour while the button has the keyboard focus.
  static constexpr QRgb kFocusTop = qRgb(255, 255, 192);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage Compose() const;

  QColor face;  // the button-face colour when the button was made
  bool lowColour;
};

}  // namespace qx4
