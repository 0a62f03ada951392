/*
 * Shows a recorder's history as a picture with trends, transition bars, a pointer readout and a
 * statistics text, and saves them to files. While the window is visible a timer calls Refresh,
 * which redraws when the recorder's generation differs from shownGeneration; a change of zoom,
 * pause or language leaves that generation alone, so such code sets shownGeneration to all ones to
 * force a redraw. Axis puts pause, zoom and width into one HistoryAxis, so that a column stands
 * for the same entries in picture, trends and readout. Positions on it count from the first entry
 * added; less axis.oldest they index the history.
 */
#include "history-view/CScanHistoryWnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "device/DeviceState.h"
#include "device/StringTable.h"
#include "history-view/FlickerBars.h"
#include "history-view/ScanPicture.h"
#include "history-view/TrendPlot.h"
#include "history/DataImage.h"
#include "history/PngEncoder.h"
#include "history/ScanRecorder.h"
#include "history/StatisticsReport.h"
#include "record/ConfigRecordRules.h"

namespace qx4 {

namespace {

constexpr int kRefreshMs = 100;
// The statistics text changes at most this often, so that a screen reader can follow it.
constexpr int kTextRefreshTicks = 10;
constexpr int kObjectsListed = 10;
constexpr int kStatisticsHeight = 100;
constexpr int kTickSpacing = 100;
constexpr int kFlickerBeamsListed = 5;
// Within the layout's spacing around the picture.
constexpr int kFocusFrame = 2;

// Empty for kMeasureNone and for an index outside the table; callers test for that and show "none"
// or a numbered name instead. Translated at each call, so a new language takes effect at the next
// redraw.
QString MeasureText(int index) {
  if (index <= kMeasureNone || index >= static_cast<int>(kMeasureTexts.size())) return {};
  const std::string text(kMeasureTexts[static_cast<std::size_t>(index)]);
  return QCoreApplication::translate("Measures", text.c_str()).trimmed();
}

// In the program's language: "0,5" in German, French, Spanish and Italian.
QString Seconds(double s, int decimals = 3) {
  return QLocale().toString(s, 'f', decimals);
}

}  // namespace

CScanHistoryWnd::CScanHistoryWnd(ScanRecorder& r, const DeviceState& s, QWidget* parent)
    : QWidget(parent, Qt::Window),
      recorder(r),
      state(s),
      picture(new ScanPicture(this)),
      trends(new TrendPlot(this)),
      flicker(new FlickerBars(this)),
      readoutLabel(new QLabel(this)),
      statistics(new QPlainTextEdit(this)),
      pauseButton(new QPushButton(this)),
      resetButton(new QPushButton(this)),
      savePictureButton(new QPushButton(this)),
      exportImageButton(new QPushButton(this)),
      exportStatisticsButton(new QPushButton(this)),
      refreshTimer(new QTimer(this)) {
  setObjectName(QStringLiteral("CScanHistoryWnd"));
  picture->setObjectName(QStringLiteral("picture"));
  trends->setObjectName(QStringLiteral("trends"));
  flicker->setObjectName(QStringLiteral("flicker"));
  statistics->setObjectName(QStringLiteral("statistics"));
  statistics->setReadOnly(true);
  statistics->setFixedHeight(kStatisticsHeight);
  pauseButton->setCheckable(true);
  // Keyboard selection and tab focus let the readout be reached and read without a mouse.
  readoutLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
  readoutLabel->setFocusPolicy(Qt::TabFocus);

  auto* grid = new QGridLayout;
  // Has to stay at least kFocusFrame: the frame is painted by this window, beneath its children,
  // and would vanish under the neighbours of the picture.
  grid->setSpacing(4);
  grid->addWidget(picture, 0, 0);
  grid->addWidget(flicker, 0, 1);
  grid->addWidget(trends, 1, 0);
  grid->setRowStretch(0, 4);
  grid->setRowStretch(1, 1);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b :
       {pauseButton, resetButton, savePictureButton, exportImageButton, exportStatisticsButton})
    buttons->addWidget(b);
  buttons->addStretch();

  auto* column = new QVBoxLayout(this);
  column->addLayout(grid, 1);
  column->addWidget(readoutLabel);
  column->addWidget(statistics);
  column->addLayout(buttons);

  // The picture's focus changes are watched because this window, not the picture, paints the focus
  // frame.
  picture->installEventFilter(this);
  // Connected before the lambda below: slots run in the order of their connection, so the readout
  // is already the new one when DescribePicture quotes it.
  connect(picture, &ScanPicture::PointerMoved, this, &CScanHistoryWnd::UpdateReadout);
  // A screen reader on the picture hears what the key cursor reads.
  connect(picture, &ScanPicture::PointerMoved, this, [this] {
    if (picture->hasFocus()) DescribePicture();
  });
  connect(picture, &ScanPicture::ZoomRequested, this, &CScanHistoryWnd::Zoom);
  // The button is checkable, so clicked carries its new state as the argument of SetPaused. The
  // setChecked call in there emits no clicked, so the two do not call each other in a loop.
  connect(pauseButton, &QPushButton::clicked, this, &CScanHistoryWnd::SetPaused);
  connect(resetButton, &QPushButton::clicked, this, &CScanHistoryWnd::ResetStatistics);
  connect(savePictureButton, &QPushButton::clicked, this, [this] {
    const QString path =
        AskSavePath(tr("Save picture"), tr("PNG pictures (*.png)"), QStringLiteral("png"));
    // An empty path means the dialog was cancelled, which is no failure and brings no message.
    if (!path.isEmpty() && !SavePicture(path)) ShowCantSave();
  });
  connect(exportImageButton, &QPushButton::clicked, this, [this] {
    const QString path =
        AskSavePath(tr("Export data image"), tr("PNG pictures (*.png)"), QStringLiteral("png"));
    if (!path.isEmpty() && !ExportDataImage(path)) ShowCantSave();
  });
  connect(exportStatisticsButton, &QPushButton::clicked, this, [this] {
    const QString path =
        AskSavePath(tr("Export statistics"), tr("CSV files (*.csv)"), QStringLiteral("csv"));
    if (!path.isEmpty() && !ExportStatistics(path)) ShowCantSave();
  });
  refreshTimer->setInterval(kRefreshMs);
  connect(refreshTimer, &QTimer::timeout, this, &CScanHistoryWnd::Refresh);

  // Comes after the layout and the connections, because it also fills the readout and the
  // statistics and so needs the widgets in place.
  Retranslate();
  resize(760, 640);
  // Not the readout, whose text cursor would blink in every picture of the window.
  pauseButton->setFocus();
}

void CScanHistoryWnd::Retranslate() {
  setWindowTitle(tr("Scan history"));
  pauseButton->setText(tr("Pause"));
  resetButton->setText(tr("Reset"));
  savePictureButton->setText(tr("Save picture..."));
  exportImageButton->setText(tr("Export data image..."));
  exportStatisticsButton->setText(tr("Export statistics..."));
  pauseButton->setAccessibleName(tr("Pause"));
  resetButton->setAccessibleName(tr("Reset statistics"));
  savePictureButton->setAccessibleName(tr("Save picture"));
  exportImageButton->setAccessibleName(tr("Export data image"));
  exportStatisticsButton->setAccessibleName(tr("Export statistics"));
  picture->setAccessibleName(tr("Scan picture"));

  trends->setAccessibleName(tr("Measure trends"));
  flicker->setAccessibleName(tr("Light-to-dark transitions per beam"));
  // Neither drawing has a caption: the pointer tells what it shows.
  trends->setToolTip(trends->accessibleName());
  flicker->setToolTip(flicker->accessibleName());
  statistics->setAccessibleName(tr("Statistics"));
  readoutLabel->setAccessibleName(tr("Pointer readout"));
  // The trends carry translated measure names; the next timer tick redraws them, as this method
  // does not call Refresh itself.
  shownGeneration = ~std::uint64_t{0};
  DescribePicture();
  UpdateReadout(pointer.x(), pointer.y());
  UpdateStatisticsText();
}

void CScanHistoryWnd::DescribePicture() {
  // Level 2 reads as 4 columns per array, level 0 as 1 column per array, and level -3 as 8 arrays
  // per column.
  const QString zoom = level >= 0 ? tr("columns per array: %1").arg(1 << level)
                                  : tr("arrays per column: %1").arg(1 << -level);
  picture->setAccessibleDescription(
      tr("Beams from bottom to top, time from left to right, newest on the right; black is dark") +
      QStringLiteral("; ") + zoom + (paused ? QStringLiteral("; ") + tr("paused") : QString()) +
      (picture->HasKeyCursor() ? QStringLiteral("; ") + readout : QString()));
}

void CScanHistoryWnd::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

bool CScanHistoryWnd::eventFilter(QObject* watched, QEvent* event) {
  // Asks for a repaint and no more: the event is not consumed, so the picture still handles its
  // own focus.
  if (watched == picture && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    update();
  return QWidget::eventFilter(watched, event);
}

void CScanHistoryWnd::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!picture->hasFocus()) return;
  const QRect inner = picture->geometry();
  const QRect outer = inner.adjusted(-kFocusFrame, -kFocusFrame, kFocusFrame, kFocusFrame);
  QPainter painter(this);
  // The clip leaves a ring around the picture. For a picture at (10, 10) of 100 by 50 the outer
  // rectangle starts at (8, 8) and measures 104 by 54.
  painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
  painter.fillRect(outer, palette().color(QPalette::Highlight));
}

void CScanHistoryWnd::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refreshTimer->start();
  // The timer stood still while the window was hidden, and the size may have changed, so the first
  // view is drawn at once whatever was shown before.
  shownGeneration = ~std::uint64_t{0};
  Refresh();
}

void CScanHistoryWnd::hideEvent(QHideEvent* event) {
  refreshTimer->stop();
  QWidget::hideEvent(event);
}

// The axis runs along the arrays; a curtain that sends measures only has its
// measure messages along it instead.
HistoryAxis CScanHistoryWnd::Axis() const {
  const ScanHistory& h = recorder.History();
  const bool arrays = h.ArrayCount() > 0;
  const std::uint64_t added = arrays ? h.ArraysAdded() : h.MeasuresAdded();
  const std::size_t held = arrays ? h.ArrayCount() : h.MeasureCount();
  HistoryAxis axis;
  // With 1500 entries added and 1000 still held, oldest is 500 and end, one past the newest, is
  // 1500.
  axis.oldest = added - held;
  // A paused view keeps its end while entries arrive. Once the history has dropped everything up
  // to pausedEnd, the lower bound moves the end along with oldest. The upper bound matters when
  // the first arrays arrive during a pause on measures: pausedEnd then counts measures, say 300,
  // while a single array has been added, and the end becomes 1.
  axis.end = paused ? std::clamp(pausedEnd, axis.oldest, added) : added;
  axis.width = picture->width();
  axis.level = level;
  return axis;
}

QString CScanHistoryWnd::MeasureName(int field) const {
  // The configuration is asked as well, so that the names are right before the first array has
  // arrived.
  const bool arrays = recorder.History().ArrayCount() > 0 ||
                      state.configRecord[RecordByte::kMeasure1] == kMeasureBeamArray;
  // An array's highest and lowest dark beams stand for the two measures.
  if (arrays) return MeasureText(field == 0 ? kMeasureTopBeamDark : kMeasureBottomBeamDark);
  return MeasureText(
      state.configRecord[field == 0 ? RecordByte::kMeasure1 : RecordByte::kMeasure2]);
}

void CScanHistoryWnd::Refresh() {
  // With nothing new recorded a tick ends here.
  if (recorder.Generation() == shownGeneration) return;
  shownGeneration = recorder.Generation();
  const HistoryAxis axis = Axis();
  picture->Show(recorder.History(), axis);
  ShowTrends(axis);
  const ScanStatistics& s = recorder.Statistics();
  // A negative beam count would turn into a huge unsigned size; it is taken as no beams.
  std::vector<std::uint32_t> counts(
      static_cast<std::size_t>(std::max(recorder.History().BeamCount(), 0)));
  for (std::size_t k = 0; k < counts.size(); ++k) counts[k] = s.Transitions(static_cast<int>(k));
  flicker->Show(std::move(counts));
  exportImageButton->setEnabled(recorder.History().ArrayCount() > 0);
  // Counts redraws, not timer ticks: at one redraw per 100 ms the text is renewed about once a
  // second.
  if (++ticks % kTextRefreshTicks == 1) UpdateStatisticsText();
  // The entries have moved under a pointer that stayed where it was, so the readout is worked out
  // again for the last position.
  UpdateReadout(pointer.x(), pointer.y());
}

void CScanHistoryWnd::ShowTrends(const HistoryAxis& axis) {
  const ScanHistory& h = recorder.History();
  const bool arrays = h.ArrayCount() > 0;
  // Columns start as kNoValue and keep it where there is no entry, so a gap is not mistaken for a
  // measured 0.
  std::vector<int> v1(static_cast<std::size_t>(std::max(axis.width, 0)), TrendPlot::kNoValue);
  std::vector<int> v2 = v1;
  for (int x = 0; x < axis.width; ++x) {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (!axis.EntriesAt(x, first, last)) continue;
    // A column that covers several entries shows the newest of them, and last is one past it: with
    // oldest 400 and last 508 the index is 107.
    const auto i = static_cast<std::size_t>(last - 1 - axis.oldest);
    const auto ux = static_cast<std::size_t>(x);
    if (arrays) {
      const PackedBeams& b = h.Array(i).beams;
      // Shown as beam numbers from 1, the highest first: the order must match the one in which
      // MeasureName names the two fields.
      v1[ux] = b.HighestDark() + 1;
      v2[ux] = b.LowestDark() + 1;
    } else {
      const ScanHistory::MeasureEntry& m = h.Measure(i);
      v1[ux] = m.value1;
      // A message with a single measure leaves a gap in the second trend.
      if (m.count == 2) v2[ux] = m.value2;
    }
  }
  trends->Show(std::move(v1), std::move(v2), state.beamCount, MeasureName(0), MeasureName(1));
  trends->ShowTicks(TimeTicks(axis));
  trends->setAccessibleDescription(
      tr("Measure 1: %1; measure 2: %2")
          .arg(MeasureName(0).isEmpty() ? tr("none") : MeasureName(0),
               MeasureName(1).isEmpty() ? tr("none") : MeasureName(1)));
}

// A mark every kTickSpacing columns from the right edge, at the arrival of the
// newest entry in that column, in seconds since the first message.
std::vector<TrendPlot::Tick> CScanHistoryWnd::TimeTicks(const HistoryAxis& axis) const {
  const ScanHistory& h = recorder.History();
  const bool arrays = h.ArrayCount() > 0;
  std::vector<TrendPlot::Tick> marks;
  // A width of 640 puts marks at columns 639, 539 and so on down to 39.
  for (int x = axis.width - 1; x >= 0; x -= kTickSpacing) {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    // Further left lie only older entries, so the first column without any ends the search, where
    // ShowTrends just skips it.
    if (!axis.EntriesAt(x, first, last)) break;
    const auto i = static_cast<std::size_t>(last - 1 - axis.oldest);
    const ScanHistory::TimePoint at = arrays ? h.Array(i).at : h.Measure(i).at;
    marks.push_back({x, Seconds(SecondsBetween(recorder.Origin(), at), 1) + QStringLiteral(" s")});
  }
  return marks;
}

QString CScanHistoryWnd::StatisticsText() const {
  const ScanStatistics& s = recorder.Statistics();
  QStringList lines;
  lines << tr("Arrays: %1").arg(s.Arrays()) << tr("Objects: %1").arg(s.Objects());
  for (int field = 0; field < 2; ++field) {
    const ScanStatistics::MeasureStats& m = s.Measure(field);
    // Without a value there is no minimum, maximum or mean to tell, so the measure gets no line.
    if (m.count == 0) continue;
    const QString name =
        MeasureName(field).isEmpty() ? tr("Measure %1").arg(field + 1) : MeasureName(field);
    lines << tr("%1: minimum %2, maximum %3, mean %4")
                 .arg(name)
                 .arg(m.minimum)
                 .arg(m.maximum)
                 .arg(QLocale().toString(m.Mean(), 'f', 1));
  }
  // The beams that went dark most often: with nothing passing, dirt or misalignment.
  std::vector<int> beams(static_cast<std::size_t>(std::max(recorder.History().BeamCount(), 0)));
  for (std::size_t k = 0; k < beams.size(); ++k) beams[k] = static_cast<int>(k);
  // Stable, so beams with equal counts stay in beam order: counts of 3, 7 and 7 for beams 1 to 3
  // list beam 2, then 3, then 1.
  std::stable_sort(beams.begin(), beams.end(),
                   [&s](int a, int b) { return s.Transitions(a) > s.Transitions(b); });
  QStringList flickering;
  for (std::size_t i = 0; i < beams.size() && i < kFlickerBeamsListed; ++i) {
    // The counts fall from here on, so the first 0 ends the list, and a history without
    // transitions gets no line at all.
    if (s.Transitions(beams[i]) == 0) break;
    flickering << tr("beam %1 (%2)").arg(beams[i] + 1).arg(s.Transitions(beams[i]));
  }
  if (!flickering.isEmpty())
    lines << tr("Most light-to-dark transitions: %1").arg(flickering.join(QStringLiteral(", ")));
  const std::size_t held = s.ObjectsHeld();
  // Objects keep their number when older ones are dropped. With 250 counted and 100 held, the
  // oldest held is number 151; the loop starts at index 90 and lists objects 241 to 250.
  const std::uint64_t firstNumber = s.Objects() - held + 1;
  for (std::size_t i = held > kObjectsListed ? held - kObjectsListed : 0; i < held; ++i) {
    const ScanStatistics::ObjectRecord& o = s.Object(i);
    lines << tr("Object %1: start %2 s, duration %3 s, beams %4-%5")
                 .arg(firstNumber + i)
                 .arg(Seconds(SecondsBetween(recorder.Origin(), o.start)),
                      Seconds(SecondsBetween(o.start, o.end)))
                 .arg(o.lowestBeam)
                 .arg(o.highestBeam);
  }
  return lines.join(QLatin1Char('\n'));
}

void CScanHistoryWnd::UpdateStatisticsText() {
  const QString text = StatisticsText();
  // Setting the text, even the same one, puts the cursor and the scroll position back to the
  // start, which would disturb someone reading or selecting in it.
  if (statistics->toPlainText() != text) statistics->setPlainText(text);
}

void CScanHistoryWnd::UpdateReadout(int x, int y) {
  // Kept so that Refresh and Retranslate can repeat the readout at the same place.
  pointer = QPoint(x, y);
  QString text = tr("Beam -, time -");
  const int beam = picture->BeamAt(y);
  const HistoryAxis axis = Axis();
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  const ScanHistory& h = recorder.History();
  // The dashes stay when the pointer is on no beam, when its column holds no entry, and for a
  // history of measures alone, which has no beams to point at.
  if (beam > 0 && h.ArrayCount() > 0 && axis.EntriesAt(x, first, last)) {
    const ScanHistory::ArrayEntry& e = h.Array(static_cast<std::size_t>(last - 1 - axis.oldest));
    text = tr("Beam %1, time %2 s").arg(beam).arg(Seconds(SecondsBetween(recorder.Origin(), e.at)));
  }
  // DescribePicture quotes this copy, so a caller that wants the new position described has to
  // update the readout first.
  readout = text;
  readoutLabel->setText(text);
}

void CScanHistoryWnd::Zoom(int steps) {
  // Positive steps zoom in: two steps from level 0 make each array 4 columns wide. Steps beyond
  // either limit are lost, not saved up.
  level = std::clamp(level + steps, HistoryAxis::kMostZoomOut, HistoryAxis::kMostZoomIn);
  DescribePicture();
  shownGeneration = ~std::uint64_t{0};
  Refresh();
}

void CScanHistoryWnd::SetPaused(bool pause) {
  // Pausing holds the time axis, not the recorder: entries are still taken, and the statistics and
  // transition bars go on changing.
  paused = pause;
  pauseButton->setChecked(pause);
  const ScanHistory& h = recorder.History();
  // Must choose between arrays and measures just as Axis does, or the end would count the wrong
  // kind of entry. On resuming it is set too, but Axis does not use it then.
  pausedEnd = h.ArrayCount() > 0 ? h.ArraysAdded() : h.MeasuresAdded();
  DescribePicture();
  shownGeneration = ~std::uint64_t{0};
  Refresh();
}

void CScanHistoryWnd::ResetStatistics() {
  recorder.ResetStatistics();
  shownGeneration = ~std::uint64_t{0};
  Refresh();
  // Refresh renews the text at one redraw in ten, and after a reset the old figures must not
  // linger.
  UpdateStatisticsText();
}

bool CScanHistoryWnd::WriteFile(const QString& path, const QByteArray& bytes) {
  // Through a temporary file: a failed write leaves an older file of that name whole.
  QSaveFile file(path);
  // A short write counts as a failure too. Until commit succeeds nothing appears under the chosen
  // name, and leaving the function without it discards the temporary file.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool CScanHistoryWnd::SavePicture(const QString& path) {
  QSaveFile file(path);
  // Grabs the whole window, with trends, statistics and buttons, as it looks at this moment.
  return file.open(QIODevice::WriteOnly) && grab().save(&file, "PNG") && file.commit();
}

bool CScanHistoryWnd::ExportDataImage(const QString& path) {
  const ScanHistory& h = recorder.History();
  // Refresh disables the button when no arrays are held; this check covers a direct call and a
  // history emptied since the last redraw.
  if (h.ArrayCount() == 0) return false;
  // Takes all arrays held, whatever the zoom or the pause shows.
  const std::vector<std::uint8_t> png = EncodePng(DataImage(h, 0, h.ArrayCount()));
  return WriteFile(path, QByteArray(reinterpret_cast<const char*>(png.data()),
                                    static_cast<qsizetype>(png.size())));
}

bool CScanHistoryWnd::ExportStatistics(const QString& path) {
  std::ostringstream csv;
  WriteObjectCsv(csv, recorder.Statistics(), recorder.Origin());
  const std::string text = csv.str();
  return WriteFile(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

QString CScanHistoryWnd::AskSavePath(const QString& caption, const QString& filter,
                                     const QString& suffix) {
  // Captioned with what the button does, so the dialog says what it saves.
  QFileDialog dialog(this, caption, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension still gets the one the filter shows.
  dialog.setDefaultSuffix(suffix);
  // Cancelling gives an empty string, and so does an empty selection, since value(0) falls back to
  // one instead of reading past the list.
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void CScanHistoryWnd::ShowCantSave() {
  QMessageBox::critical(this, windowTitle(),
                        QString::fromStdString(LoadText(StringId::CantSaveFile)));
}

}  // namespace qx4
