// The "Scan history" window: the picture of the beam arrays received, newest
// on the right, with the two measures as trend lines under it, each beam's
// flicker count beside it and the statistics as text. A window of its own
// beside the main window, never modal. It only reads the recorder, on a timer,
// so the live view does not wait for it.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "history-view/HistoryAxis.h"
#include "history-view/TrendPlot.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace qx4 {

class DeviceState;
class FlickerBars;
class ScanPicture;
class ScanRecorder;

class CScanHistoryWnd : public QWidget {
  Q_OBJECT

 public:
  // Both must outlive the window.
  CScanHistoryWnd(ScanRecorder& recorder, const DeviceState& state, QWidget* parent = nullptr);

  // What the buttons do once a file is chosen; false when it cannot be written.
  bool SavePicture(const QString& path);
  bool ExportDataImage(const QString& path);
  bool ExportStatistics(const QString& path);
  void SetPaused(bool paused);
  void ResetStatistics();
  // Takes in what was recorded since the last refresh (the timer calls it).
  void Refresh();
  void Zoom(int steps);
  int ZoomLevel() const { return level; }

  const QString& ReadoutText() const { return readout; }
  QString StatisticsText() const;
  // The names of the two trend lines.
  QString MeasureName(int field) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  // A frame around the picture while it has the keyboard, drawn outside it so
  // that no beam is hidden.
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Retranslate();
  // What the picture shows and at which zoom, for a screen reader.
  void DescribePicture();
  HistoryAxis Axis() const;
  void ShowTrends(const HistoryAxis& axis);
  std::vector<TrendPlot::Tick> TimeTicks(const HistoryAxis& axis) const;
  void UpdateStatisticsText();
  void UpdateReadout(int x, int y);
  QString AskSavePath(const QString& caption, const QString& filter, const QString& suffix);
  void ShowCantSave();
  bool WriteFile(const QString& path, const QByteArray& bytes);

  ScanRecorder& recorder;
  const DeviceState& state;
  ScanPicture* picture;
  TrendPlot* trends;
  FlickerBars* flicker;
  QLabel* readoutLabel;
  QPlainTextEdit* statistics;
  QPushButton* pauseButton;
  QPushButton* resetButton;
  QPushButton* savePictureButton;
  QPushButton* exportImageButton;
  QPushButton* exportStatisticsButton;
  QTimer* refreshTimer;

  int level = 0;
  int ticks = 0;
  // While paused, the right edge stays on the entry that was newest then.
  bool paused = false;
  std::uint64_t pausedEnd = 0;
  std::uint64_t shownGeneration = ~std::uint64_t{0};
  QString readout;
  QPoint pointer{-1, -1};
};

}  // namespace qx4
