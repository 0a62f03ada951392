// The window of the device object: draws both bars, every beam, the TEACH-IN
// column with its scale and the bottom strip, scrolls long curtains, shows the
// beam under the pointer and lets a configuration session drag TEACH-IN sections.
#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include "device/DeviceState.h"
#include "device/DeviceView.h"
#include "view/AnnouncePacer.h"
#include "view/CurtainRenderer.h"
#include "view/LiveRecorder.h"
#include "view/ViewLayout.h"
#include "view/ViewSurface.h"

class QAction;

namespace qx4 {

class CVirtualQX4;

class VirtualQX4Ctrl : public QAbstractScrollArea, public DeviceView {
  Q_OBJECT

 public:
  // Draws `device`'s state and edits its TEACH-IN mask through its calls; the
  // device must outlive the view.
  explicit VirtualQX4Ctrl(CVirtualQX4& device, QWidget* parent = nullptr);
  ~VirtualQX4Ctrl() override;

  // DeviceView: the live refreshes reach the window at its next paint; beams and
  // digits are drawn then, once for all the frames since the paint before.
  void DrawStatusBox() override;
  void DrawBeamField() override;
  void ShowMeasureText(int field, int value) override;
  void InvalidateDrawing() override;
  void OnLiveData() override;
  // Repaints the whole view; the main window asks for it.
  void RepaintAll();
  void OnBeamCountChanged() override;
  void OnStateReset() override;

  // Recomputes every rectangle and the scroll range for the current size and model.
  void LayoutView();
  // The full paint at the next paint event: the picture, the bottom strip and
  // the three digit displays.
  void PaintView();

  // Sets or inverts the TEACH-IN bits of beams hi down to lo (0-based; a
  // negative hi is the last beam, a negative lo beam 0).
  void MarkSections(int hi, int lo, bool redraw, bool toggle);
  void ClearSections(bool redraw);
  // Only a configuration session may drag TEACH-IN sections.
  void EnableSectionEditing(bool enabled) { sectionEditing = enabled; }

  // Chosen from the screen's depth; the program may override it.
  void SetLowColourDisplay(bool low);

  const ViewLayout& Layout() const { return layout; }
  int ScrollOffset() const { return scrollOffset; }
  const QString& ReadoutText() const { return surface.Text(ViewSurface::Display::Readout); }
  QRgb ReadoutColour() const { return surface.Colour(ViewSurface::Display::Readout); }
  const QString& MeasureText(int field) const { return surface.Text(MeasureDisplay(field)); }
  const DeviceState& State() const { return state; }
  // What a screen reader was last told of the view (see ViewDescription.h).
  const QString& Announcement() const { return announcer.Text(); }

  // What the context menu's items do once a file is chosen.
  // The visible part, pixel for pixel as on the screen (the scroll position the user chose);
  // false if it cannot be written.
  bool SavePicture(const QString& path);
  bool StartRecording(const QString& path);
  // False if a write failed during the recording.
  bool StopRecording();
  bool IsRecording() const { return recorder.IsRecording(); }

 signals:
  // A data message changed what the curtain shows (its dip switches among it).
  void LiveData();
  // The context menu's "Scan history...": the owner opens the window.
  void ScanHistoryRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void OnScrollAction(int action);
  // Empty when the user cancels.
  QString AskSavePath(const QString& filter, const QString& suffix);
  void OnSavePicture();
  void OnRecord();
  void ShowCantSave();
  void SetScrollOffset(int offset);
  // The displays of the measure fields of DeviceView (0 and 1).
  static ViewSurface::Display MeasureDisplay(int field);
  // Asks for the window area of display d to be painted.
  void UpdateDisplay(ViewSurface::Display d);
  ViewRect VisibleRect() const;
  ViewRect VisibleColumn() const;
  ViewRect VisibleField() const;
  void SetReadout(const QString& text, QRgb colour);
  // Ends a drag and erases its outline; marking is the caller's.
  void EndDrag();
  // The client rectangle of the drag's dotted outline: the column rows between
  // the press and the pointer that the window shows; empty while no drag runs.
  QRect RubberBand() const;

  CVirtualQX4& device;
  const DeviceState& state;
  CurtainRenderer renderer;
  ViewLayout layout;
  int scrollOffset = 0;
  // What is shown in the window; paint events copy from it.
  ViewSurface surface;

  LiveRecorder recorder;
  AnnouncePacer announcer;
  QAction* savePictureAction;
  QAction* recordAction;
  QAction* scanHistoryAction;

  bool sectionEditing = false;
  bool dragging = false;
  QPoint pressPoint;    // x client, y area coordinates
  QPoint currentPoint;  // same coordinates
};

}  // namespace qx4
