// The program's own window frame, the base of the main window: a header with
// the banner, the drawn menu titles and three caption buttons, and a footer
// bar, in place of the platform's caption, menu bar and borders. The window is
// frameless, so it is moved by its header and resized from its edges.
#pragma once

#include <QVector>
#include <QWidget>

#include "view/DibBitmap.h"

class QMenu;

namespace qx4 {

class CSkinnedFrame : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeaderHeight = 85;
  static constexpr int kFooterHeight = 26;
  // The edges the pointer resizes the window from.
  static constexpr int kResizeBorder = 4;
  static constexpr QRgb kHoverBackground = qRgb(49, 106, 197);
  static constexpr QRgb kTitleText = qRgb(255, 255, 255);
  enum CaptionButton { None = 0, Minimize = 1, Maximize = 2, Close = 3 };

  explicit CSkinnedFrame(QWidget* parent = nullptr);

  // A top-level menu drawn in the header; Alt with its mnemonic opens it too,
  // F10 the first one, and Left and Right in an open menu its neighbours.
  void AddMenu(QMenu* menu);
  // Once the controls exist: loads the pictures, makes the window taller by
  // the header and the footer and moves every control below the header.
  void ApplySkin();
  // For a window larger than the screen's work area: the maximise third then
  // shows the banner behind it and ignores the pointer.
  void RemoveMaximizeBox();
  bool HasMaximizeBox() const { return maximizeBox; }

  int MenuCount() const { return static_cast<int>(titles.size()); }
  QString MenuTitle(int index) const;
  // Null for an index without a menu.
  QMenu* Menu(int index) const;
  QRect MenuTitleRect(int index) const;
  // Between the header and the footer, inside the resize borders.
  QRect ClientArea() const;
  QRect CaptionButtonRect(CaptionButton which) const;
  // The caption button's name as a screen reader announces it.
  QString CaptionButtonName(CaptionButton which) const;
  int HoveredTitle() const { return hovered; }

  // What a click on a title or a caption button does.
  void OpenMenu(int index);
  void PressCaptionButton(CaptionButton which);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Title {
    QMenu* menu;
    QString text;  // without its & marks
    QRect rect;
  };
  void LayOutTitles();
  int TitleAt(QPoint at) const;
  CaptionButton CaptionButtonAt(QPoint at) const;
  Qt::Edges EdgesAt(QPoint at) const;
  void SetHover(int title, CaptionButton button);

  DibBitmap headerLeft, headerTile, headerBanner;
  DibBitmap captionButtons[4];  // normal, then the minimize, maximize or close third lit
  DibBitmap footerLeft, footerTile, footerRight;
  QVector<Title> titles;
  int hovered = -1;
  CaptionButton lit = None;
  CaptionButton pressed = None;
  bool maximizeBox = true;
};

}  // namespace qx4
