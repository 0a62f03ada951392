// The tab strip under the device view: tabs drawn by the strip itself, with
// scroll arrows when they do not fit, and a notification when the user
// clicks a tab other than the selected one or moves to it with the arrow keys.
#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include "controls/VisualStyle.h"

namespace qx4 {

class CCustomTabCtrl : public QWidget {
  Q_OBJECT

 public:
  // Option flags of the strip.
  static constexpr int kEqualWidths = 1;       // every tab as wide as the widest text
  static constexpr int kArrowsWhenNeeded = 4;  // scroll arrows only when the tabs do not fit
  static constexpr int kMaxTextLength = 29;
  // Results of InsertItem besides the index.
  static constexpr int kOutOfMemory = -1;
  static constexpr int kBadIndex = -2;
  static constexpr int kTextTooLong = -7;

  explicit CCustomTabCtrl(QWidget* parent = nullptr);

  // Inserts before `index` (0..count); returns the index or an error result.
  int InsertItem(int index, const QString& text, quintptr value);
  // Selects and repaints; no notification.
  void SetCurSel(int index);
  int GetCurSel() const { return selected; }
  int GetItemCount() const { return static_cast<int>(tabs.size()); }
  QString ItemText(int index) const;
  quintptr ItemValue(int index) const;
  void ModifyStyle(int remove, int add);
  int Style() const { return options; }
  // The tab under a point of the strip; -1 for none.
  int HitTest(QPoint at) const;
  // Where the tab is drawn, cut at the arrows; empty while scrolled away.
  QRect ItemRect(int index) const;
  // What a click on the tab does: another tab is selected and notified.
  void ClickItem(int index);

 signals:
  // The user clicked another tab: its index and text.
  void SelectionChanged(int index, const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Tab {
    QString text;
    quintptr value;
  };
  int TabWidth(int index) const;
  bool ArrowsShown() const;
  QRect ArrowRect(bool left) const;
  // The rectangle of each tab from the first shown one on; empty before it.
  QVector<QRect> TabRects() const;
  void UpdateAccessibleName();

  QVector<Tab> tabs;
  int selected = -1;
  int firstShown = 0;  // the first tab drawn, moved by the arrows
  int options = 0;
  VisualStyle colours;
};

}  // namespace qx4
