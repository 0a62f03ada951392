// The picture of the scan history: one row band per beam, beam 1 at the
// bottom, one column per array (or per group of arrays when zoomed out),
// black where a beam was dark, white where it was light.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "history-view/HistoryAxis.h"
#include "history/ScanHistory.h"

namespace qx4 {

class ScanPicture : public QWidget {
  Q_OBJECT

 public:
  explicit ScanPicture(QWidget* parent = nullptr);

  // Draws the arrays of `history` that `axis` places; the history must live
  // until the next call.
  void Show(const ScanHistory& history, const HistoryAxis& axis);
  // The 1-based beam drawn at row y (the highest of its row when a row holds
  // several); 0 outside the beams.
  int BeamAt(int y) const;
  // Whether the arrow keys placed a cursor, whose point the readout then reads.
  bool HasKeyCursor() const { return keyCursor.x() >= 0; }

 signals:
  // The pointer or the key cursor moved to (x, y), or the pointer left the picture (x < 0).
  void PointerMoved(int x, int y);
  // Wheel notches or + and - keys: positive to zoom in.
  void ZoomRequested(int steps);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // + and - zoom as the wheel does; the arrow keys move a cursor for the
  // readout, as the pointer does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Compose();

  const ScanHistory* history = nullptr;
  HistoryAxis axis;
  QImage image;
  int wheelRemainder = 0;
  QPoint keyCursor{-1, -1};
};

}  // namespace qx4
