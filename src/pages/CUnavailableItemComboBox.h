// A drop-down list whose entries can be made unavailable one by one: bit 0 of
// an entry's item data (Qt::UserRole) set means available. Unavailable entries
// stay in the list, are drawn in grey, and cannot be chosen with the mouse, the
// keys or by typing. The parent listens to SelectionChanged, which carries
// every change the user makes and nothing the program writes.
#pragma once

#include <QComboBox>
#include <QPalette>

namespace qx4 {

class CUnavailableItemComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CUnavailableItemComboBox(QWidget* parent = nullptr);

  // An index at or beyond the entry count counts as available.
  bool IsItemEnabled(int index) const;
  void SetItemAvailable(int index, bool available);
  // As a click on entry `index` of the open list: an available entry is
  // chosen and the list closes; an unavailable one changes nothing.
  void ChooseFromList(int index);

  static constexpr QRgb kUnavailableText = qRgb(128, 128, 128);

 signals:
  void SelectionChanged(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Keeps the enabled flag of each entry equal to bit 0 of its item data, so
  // that the wheel, PageUp/PageDown and the open list skip it too.
  void MirrorAvailability(int first, int last);
  void OnActivated(int index);
  // The first available entry from `start` in steps of `step`; -1 for none.
  int FindAvailable(int start, int step) const;
  // The entry a typed character selects: the next one after entry `from`
  // whose text begins with it, wrapping; -1 for none.
  int LookUpCharacter(QChar c, int from) const;
  // End, Home and letters in the open list; false for the keys it leaves alone.
  bool ListKeyPress(const QKeyEvent* event);
  void SelectByUser(int index);

  // The grey-text palette for `base`, made once per palette of the control:
  // the style caches what it draws under the palette's key, and a palette
  // changed at every paint would have a new key, and a new cache entry, each time.
  const QPalette& UnavailablePalette(const QPalette& base);

  QString savedText;  // the text shown before the latest change of selection
  QString shownText;
  QPalette unavailable;
  qint64 unavailableFrom = 0;  // the cache key of the palette `unavailable` was made from
};

}  // namespace qx4
