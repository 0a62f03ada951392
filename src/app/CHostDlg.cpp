#include "app/CHostDlg.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QScreen>

#include "app/CAboutBox.h"
#include "app/CWebBrowser2.h"
#include "app/ExternalCloseWatch.h"
#include "app/GuideOpener.h"
#include "app/GuideWindow.h"
#include "app/LayoutScrollArea.h"
#include "app/ProgressDisplay.h"
#include "app/RecentFilesMenu.h"
#include "app/ResizeRules.h"
#include "app/WindowPlacement.h"
#include "controls/AccessibleText.h"
#include "controls/CCustomTabCtrl.h"
#include "controls/CGradientButton.h"
#include "controls/ControlResources.h"
#include "controls/DialogUnits.h"
#include "device/StringTable.h"
#include "history-view/ShowScanHistory.h"
#include "host/EnablingRules.h"
#include "pages/CSheets.h"
#include "record/ConfigRecordRules.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {

using namespace HostDlgId;

namespace {
constexpr int kProgramIcon = 128;
constexpr int kPortMinimum = 1;
constexpr int kPortMaximum = 65535;

QString Text(int id) {
  return QString::fromStdString(LoadText(id));
}

constexpr int kTemplateWidth = 510;
constexpr int kTemplateHeight = 370;

// A control of the template: its id as object name, its rectangle in dialog
// units. Its parent, the layout, starts at the window's resize border.
template <class W>
W* Place(W* widget, int id, int x, int y, int width, int height) {
  widget->setObjectName(QString::number(id));
  widget->setGeometry(
      DialogUnits::ToPixels(x, y, width, height).translated(-CSkinnedFrame::kResizeBorder, 0));
  return widget;
}

// Captions change while the program runs, so text and accessible name are set together here.
void SetCaption(QAbstractButton* button, const QString& caption) {
  button->setText(caption);
  button->setAccessibleName(AccessibleText(caption));
}

bool IsEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The events after which what is enabled may have changed.
bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::FocusIn:
      return true;
    default:
      return false;
  }
}
}  // namespace

CHostDlg::CHostDlg(const QString& folder)
    : programFolder(folder),
      languages(folder),
      endpoint(platform),
      discovery(endpoint, state, *this, *this),
      sequences(device, state, *this),
      files(*this, device, *this, *this, *this, folder) {
  settings.LoadSettings(QLocale::system().language());
  languages.SelectLanguage(settings);
  defaultPage = CWebBrowser2::DefaultPage(folder, settings.languageId);
  setWindowTitle(QStringLiteral("QX4LAN Host"));
  setAccessibleName(windowTitle());
  setFont(DialogUnits::DialogFont());
  CreateControls();
  CreateMenu();
  Initialise();
}

CHostDlg::~CHostDlg() {
  // The filter sees every event of the application and must be gone before the members it uses.
  qApp->removeEventFilter(this);
  // closeEvent stops discovery as well; this covers a window destroyed without being closed, so
  // the call has to bear repeating.
  discovery.StopDiscovery();
  // The children signal into members that end before QWidget's destructor would delete them.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void CHostDlg::CreateControls() {
  // The template's size without the resize borders either side.
  const QSize layoutSize =
      DialogUnits::ToPixels(kTemplateWidth, kTemplateHeight) - QSize(2 * kResizeBorder, 0);
  scroller = new LayoutScrollArea(layoutSize, this);
  QWidget* content = scroller->Content();
  laidOut = content->size();
  connect(scroller, &LayoutScrollArea::ContentResized, this, &CHostDlg::OnContentResized);
  // Made bottom to top: the group box under the controls it frames, the
  // browser under the device view.
  auto* group = Place(new QGroupBox(tr("Start"), content), kStartGroup, 300, 321, 151, 42);
  group->setAccessibleName(AccessibleText(group->title()));

  progressBar = Place(new QProgressBar(content), kProgress, 231, 355, 60, 8);
  progressBar->setTextVisible(false);
  progressBar->setAccessibleName(tr("Page loading"));
  progress = std::make_unique<ProgressDisplay>(platform, *progressBar);

  browser = Place(new CWebBrowser2(*progress, programFolder, content), kBrowser, 7, 5, 284, 346);
  view = Place(new VirtualQX4Ctrl(device, content), kDeviceView, 7, 5, 284, 346);
  connect(view, &VirtualQX4Ctrl::LiveData, this, &CHostDlg::OnLiveData);
  connect(view, &VirtualQX4Ctrl::ScanHistoryRequested, this,
          [this] { ShowScanHistory(this, recorder, device.State()); });
  progressBar->raise();

  tabs = Place(new CCustomTabCtrl(content), kTabs, 7, 351, 284, 12);
  connect(tabs, &CCustomTabCtrl::SelectionChanged, this,
          [this](int index, const QString&) { OnTabChanged(index); });

  auto* frame = Place(new QFrame(content), kSheetFrame, 299, 0, 204, 288);
  frame->hide();
  sheet = new CSheets(content);
  sheet->TeachInPage().SetDevice(device.State(), *view);
  connect(&sheet->RemotePage(), &CPage1::RestoreClicked, this, [this] { OnRestore(); });
  connect(&sheet->RemotePage(), &CPage1::RequestClicked, this, [this] {
    device.RequestData();
    ScheduleUpdate();
  });
  connect(sheet, &QTabWidget::currentChanged, this, &CHostDlg::ScheduleUpdate);

  auto button = [content](int id, const QString& caption, int x, int y, int w, int h) {
    auto* b = Place(new CGradientButton(QString(), content), id, x, y, w, h);
    SetCaption(b, caption);
    return b;
  };
  configureButton = button(kConfigure, Text(StringId::Configure), 305, 287, 64, 20);
  auto* download = button(kDownload, tr("&Download"), 369, 287, 64, 20);
  auto* upload = button(kUpload, tr("&Upload"), 433, 287, 64, 20);

  auto* ipLabel = Place(new QLabel(tr("IP :"), content), kIpLabel, 306, 333, 20, 8);
  address = Place(new QComboBox(content), kAddress, 329, 330, 103, 60);
  address->setEditable(true);
  address->setInsertPolicy(QComboBox::NoInsert);
  // The text names the peer: inline completion would add to it what was not typed.
  address->setCompleter(nullptr);
  // The drop-down's height is its list's; the box itself is one line.
  address->resize(address->width(), address->sizeHint().height());
  auto* resolve = button(kResolve, QStringLiteral(">"), 433, 330, 12, 12);
  resolve->setAccessibleName(tr("Show the adapter's web page"));
  auto* portLabel = Place(new QLabel(tr("Port :"), content), kPortLabel, 305, 348, 20, 8);
  port = Place(new QLineEdit(QString::number(state.tcpPort), content), kPort, 329, 346, 28, 12);
  port->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), port));
  for (auto [label, field] : {std::pair<QLabel*, QWidget*>{ipLabel, address}, {portLabel, port}}) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(field);
    label->setAccessibleName(AccessibleText(label->text()));
    field->setAccessibleName(label->accessibleName());
  }
  auto* discover = button(kDiscover, tr("Disco&ver"), 362, 346, 40, 12);
  connectButton = button(kConnect, Text(StringId::Connect), 405, 346, 40, 12);
  exitButton = button(kExit, tr("E&xit"), 457, 334, 40, 20);
  exitButton->setDefault(true);

  serialPort = Place(new QComboBox(content), kSerialPort, 7, 5, 40, 48);
  for (int i = 1; i <= 8; ++i) serialPort->addItem(QStringLiteral("COM%1").arg(i));
  if (serialPort->findText(settings.serialPortName) < 0)
    serialPort->addItem(settings.serialPortName);
  serialPort->setCurrentText(settings.serialPortName);
  serialPort->setAccessibleName(tr("Serial port"));
  serialPort->hide();

  OnCommand(configureButton, [this] { sequences.OnConfigureButton(); });
  OnCommand(download, [this] { sequences.OnDownloadButton(); });
  OnCommand(upload, [this] { sequences.OnUploadButton(); });
  OnCommand(discover, [this] {
    if (!discovery.Discover()) ShowMessage(StringId::DiscoveryPortTaken, MessageKind::Error);
  });
  OnCommand(resolve, [this] { discovery.ResolveAddress(); });
  OnCommand(connectButton, [this] {
    // The port Connect uses is the one the field shows, or none.
    if (!state.connected && !ReadBoundFields(true)) return;
    sequences.OnConnectButton();
  });
  OnCommand(exitButton, [this] { close(); });
  connect(port, &QLineEdit::textEdited, this, [this] { ReadBoundFields(); });
  connect(serialPort, &QComboBox::activated, this, [this] { ReadBoundFields(); });
}

// Runs the handler and then asks for a rules pass, so the pass sees the state the handler left.
// The cast is unchecked: pass only buttons.
template <class Handler>
void CHostDlg::OnCommand(QWidget* button, Handler handler) {
  connect(static_cast<QAbstractButton*>(button), &QAbstractButton::clicked, this, [this, handler] {
    handler();
    ScheduleUpdate();
  });
}

void CHostDlg::CreateMenu() {
  auto add = [this](QMenu* menu, int id, const QString& text, auto handler,
                    const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(text, this, handler);
    action->setObjectName(QString::number(id));
    // The menus are closed most of the time: the window itself takes the keys,
    // and a disabled command ignores them.
    action->setShortcut(shortcut);
    addAction(action);
  };
  fileMenu = new QMenu(tr("&File"), this);
  add(
      fileMenu, kFileOpen, tr("&Open"), [this] { files.Open(); }, Qt::CTRL | Qt::Key_O);
  add(
      fileMenu, kFileSave, tr("&Save"),
      [this] { files.Save(state.lostSessionKept && !state.connected); }, Qt::CTRL | Qt::Key_S);
  recentFiles = new RecentFilesMenu(*fileMenu, files);
  fileMenu->addSeparator();
  fileMenu
      ->addAction(tr("Scan &history..."), this,
                  [this] { ShowScanHistory(this, recorder, device.State()); })
      ->setObjectName(QStringLiteral("scanHistory"));
  fileMenu->addSeparator();
  add(
      fileMenu, kFileExit, tr("E&xit"), [this] { close(); }, Qt::CTRL | Qt::Key_Q);
  helpMenu = new QMenu(tr("&Help"), this);
  add(
      helpMenu, kGuide, tr("&Guide"), [this] { OpenGuide(); }, Qt::Key_F1);
  helpMenu->addSeparator();
  add(helpMenu, kAbout, Text(StringId::AboutMenu), [this] { ShowAbout(); });
  // The scan history and the guide have no menu of their own: these two keys
  // act from them too (a modal box still holds them back).
  for (int id : {kFileExit, kGuide}) Command(id)->setShortcutContext(Qt::ApplicationShortcut);
  for (QMenu* menu : {fileMenu, helpMenu}) {
    connect(menu, &QMenu::aboutToShow, this, &CHostDlg::UpdateRules);
    AddMenu(menu);
  }
  connect(fileMenu, &QMenu::aboutToShow, this,
          [this] { recentFiles->Enable(Command(kFileOpen)->isEnabled()); });
}

void CHostDlg::Initialise() {
  resize(DialogUnits::ToPixels(kTemplateWidth, kTemplateHeight));
  ApplySkin();
  scroller->setGeometry(ClientArea());
  // A frameless window has no system menu: Help holds the about box.
  setWindowIcon(ResourceIcon(kProgramIcon));
  sheet->PlaceIn(Control(kSheetFrame)->geometry());
  connectButton->setFocus(Qt::OtherFocusReason);
  sequences.TakeSnapshot();
  initialWindowRect = geometry();
  // The template's size can be taller than a small screen's work area.
  QSize minimum = initialWindowRect.size();
  if (const QScreen* shownOn = screen()) {
    minimum = minimum.boundedTo(shownOn->availableSize());
    if (!KeepsMaximizeBox(initialWindowRect.size(), shownOn->availableSize())) RemoveMaximizeBox();
  }
  setMinimumSize(minimum);
  // The children follow a restored size as any resize.
  WindowPlacement::Restore(*this);

  tabs->InsertItem(0, Text(StringId::MeasuresTab), 0);
  tabs->InsertItem(1, Text(StringId::ConfigurationTab), 1);
  tabs->SetCurSel(0);
  tabs->ModifyStyle(0, CCustomTabCtrl::kArrowsWhenNeeded);
  tabs->ModifyStyle(0, CCustomTabCtrl::kEqualWidths);

  discovery.StartDiscovery();
  browser->stackUnder(view);
  ShowDefaultPage();

  updateTimer.setSingleShot(true);
  updateTimer.setInterval(0);
  connect(&updateTimer, &QTimer::timeout, this, &CHostDlg::UpdateRules);
  qApp->installEventFilter(this);
  UpdateRules();
  new ExternalCloseWatch(*this, [this] {
    windowGone = true;
    close();
  });
}

QWidget* CHostDlg::Control(int id) const {
  return scroller->Content()->findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

QAction* CHostDlg::Command(int id) const {
  return findChild<QAction*>(QString::number(id));
}

QWidget* CHostDlg::PageControl(int id) const {
  return sheet->RemotePageActive() ? sheet->RemotePage().Control(id)
                                   : sheet->TeachInPage().Control(id);
}

void CHostDlg::ScheduleUpdate() {
  // A pass already waiting will see the newest state, so a second request adds nothing.
  if (!updateTimer.isActive()) updateTimer.start();
}

void CHostDlg::OnLiveData() {
  // A data message refreshes the dip switches, which of the rules only "&Request" follows: a
  // pass for each of a stream's messages would be a pass for nothing.
  if (RequestAllowed(state, device.State()) != requestAllowed) ScheduleUpdate();
}

void CHostDlg::UpdateRules() {
  const CPage1& remote = sheet->RemotePage();
  const FieldAllowances fields{remote.HardwareAllowed(), remote.ShortProtocolAllowed(),
                               remote.OutputHoldAllowed(), remote.StopToggleAllowed()};
  requestAllowed = RequestAllowed(state, device.State());
  for (const ControlEnabling& rule : EnabledControls(state, device.State(), ActivePage(), fields)) {
    if (QWidget* control = Control(rule.id)) {
      control->setEnabled(rule.enabled);
    } else if (QAction* command = Command(rule.id)) {
      command->setEnabled(rule.enabled);
    } else if (QWidget* pageControl = PageControl(rule.id)) {
      pageControl->setEnabled(rule.enabled);
    }
  }
}

// Events arrive here before their receivers handle them, so the rules are only scheduled: the
// click, key or posted call takes effect first, and the timer's pass follows. Only Enter in the
// address field is consumed; everything else goes on to the base class.
bool CHostDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &platform && event->type() == QEvent::MetaCall) {
    // A posted call: a link loss or a discovery reply.
    ScheduleUpdate();
  } else if (IsUserInput(event->type())) {
    ScheduleUpdate();
  } else if (IsEnter(event) && (watched == address || watched == address->lineEdit())) {
    connectButton->setFocus(Qt::OtherFocusReason);
    // Queued, so that this key event is over before the connect sequence starts. Returning true
    // keeps the same key from reaching keyPressEvent, which would click a button as well.
    QMetaObject::invokeMethod(connectButton, &QAbstractButton::click, Qt::QueuedConnection);
    return true;
  }
  return CSkinnedFrame::eventFilter(watched, event);
}

void CHostDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // As a dialog does: the focused push button, or else the default button, Exit.
      auto* focused = qobject_cast<QPushButton*>(focusWidget());
      (focused && focused->isEnabled() ? focused : exitButton)->click();
      return;
    }
    case Qt::Key_Escape:
      // Goes through closeEvent, so an open connection still brings up the question first.
      close();
      return;
    default:
      CSkinnedFrame::keyPressEvent(event);
  }
}

void CHostDlg::resizeEvent(QResizeEvent* event) {
  CSkinnedFrame::resizeEvent(event);
  scroller->setGeometry(ClientArea());
}

void CHostDlg::OnContentResized(const QSize& now) {
  // The layout is never smaller than its minimum, so a minimised window never reaches here.
  if (now == laidOut) return;
  const int dx = now.width() - laidOut.width();
  const int dy = now.height() - laidOut.height();
  for (QWidget* child : scroller->Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    child->setGeometry(FollowResize(child->objectName().toInt(), child->geometry(), dx, dy));
  }
  laidOut = now;
}

void CHostDlg::showEvent(QShowEvent* event) {
  CSkinnedFrame::showEvent(event);
  ScheduleUpdate();
}

void CHostDlg::closeEvent(QCloseEvent* event) {
  if (!MayExit()) {
    event->ignore();
    return;
  }
  settings.SaveSettings();
  WindowPlacement::Save(*this);
  languages.Release();
  discovery.StopDiscovery();
  event->accept();
  emit Closed();
}

// True when the window may close: there is no connection, or the user agreed and the disconnect
// succeeded. A refusal or a failed disconnect keeps the window open.
bool CHostDlg::MayExit() {
  if (!state.connected) return true;
  if (!ShowMessage(StringId::CloseConnectionAndExit, MessageKind::Question)) return false;
  const bool disconnected = sequences.DisconnectSequence();
  // Needed on failure too, as the sequence may have changed the state before it gave up.
  ScheduleUpdate();
  return disconnected;
}

bool CHostDlg::ReadBoundFields(bool connecting) {
  settings.serialPortName = serialPort->currentText();
  const QString text = port->text();
  bool number = false;
  qint64 value = text.toLongLong(&number);
  // The field takes digits alone: one too long for the conversion is too large.
  if (!number && !text.isEmpty()) {
    number = true;
    value = kPortMaximum + 1;
  }
  if (number && value >= kPortMinimum && value <= kPortMaximum) {
    state.tcpPort = static_cast<int>(value);
    return true;
  }
  // While typing, more digits can still bring a value below the range into it
  // ("000052060"): only Connect refuses it.
  if (number && value < kPortMinimum && !connecting) return false;
  // A port outside 1..65535 would be cut to 16 bits by the socket and reach another port.
  const QString message =
      number ? Text(StringId::EnterIntegerBetween).arg(kPortMinimum).arg(kPortMaximum)
             : Text(StringId::EnterInteger);
  QMessageBox::warning(this, windowTitle(), message);
  port->setFocus(Qt::OtherFocusReason);
  return false;
}

void CHostDlg::OnTabChanged(int index) {
  view->setVisible(index == 0);
  // The first opening of the tab loads the page kept by Navigate; later openings only uncover the
  // browser.
  if (index != 0 && !browserStarted) {
    browserStarted = true;
    browser->ShowPage(pendingPage);
  }
}

void CHostDlg::OnRestore() {
  ConfigRecord record;
  SetDefaultConfiguration(record);
  // The device takes the defaults before the pages are filled, because RecordToPages also hands
  // them device.State().
  device.SetConfigRecord(record);
  view->ClearSections(true);
  RecordToPages(record);
  ScheduleUpdate();
}

void CHostDlg::ShowAbout() {
  CAboutBox box(this);
  box.exec();
}

void CHostDlg::OpenGuide() {
  if (!guideWindow) guideWindow = new GuideWindow(this);
  GuideOpener guide(*guideWindow, GuideOpener::GuideFolders(programFolder));
  if (!guide.OpenGuide(settings.languageId))
    ShowMessage(StringId::CantOpenFile, MessageKind::Error);
}

bool CHostDlg::ShowMessage(int stringId, MessageKind kind) {
  // No one can answer a box without the window: the exit path's questions
  // are answered as leaving answers them, nothing is uploaded unasked.
  if (windowGone)
    return stringId == StringId::CloseConnectionAndExit || stringId == StringId::CloseSession;
  const QString text = Text(stringId);
  switch (kind) {
    case MessageKind::Error:
      QMessageBox::critical(this, windowTitle(), text);
      return false;
    case MessageKind::Question:
      return QMessageBox::question(this, windowTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::No) == QMessageBox::Yes;
    case MessageKind::Warning:
      return QMessageBox::warning(this, windowTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) == QMessageBox::Yes;
  }
  return false;
}

void CHostDlg::RecordToPages(const ConfigRecord& record) {
  // ExchangeConfiguration serves both directions and takes a record it may write to, so the
  // caller's constant one is copied. The last argument picks the direction: false fills the pages,
  // true reads them.
  ConfigRecord shown = record;
  sheet->ExchangeConfiguration(shown, device.State(), *view, false);
  ScheduleUpdate();
}

bool CHostDlg::PagesToRecord(ConfigRecord& record) {
  return sheet->ExchangeConfiguration(record, device.State(), *view, true);
}

void CHostDlg::RefreshTeachInPage() {
  sheet->TeachInPage().UpdateData(false);
  view->RepaintAll();
}

void CHostDlg::ResetPages() {
  sheet->ResetPages();
}

ConfigPage CHostDlg::ActivePage() const {
  return sheet->RemotePageActive() ? ConfigPage::RemoteProg : ConfigPage::TeachIn;
}

std::string CHostDlg::EditText() const {
  // Blanks around a pasted address are cut off.
  return address->currentText().trimmed().toStdString();
}

void CHostDlg::SetEditText(const std::string& text) {
  address->setEditText(QString::fromStdString(text));
}

std::vector<std::string> CHostDlg::Items() const {
  // Holds the entries of the list only; text typed into the field but not appended is missing.
  std::vector<std::string> items;
  for (int i = 0; i < address->count(); ++i) items.push_back(address->itemText(i).toStdString());
  return items;
}

void CHostDlg::AppendItem(const std::string& text) {
  // The first item of an empty list would become current and replace the typed text.
  const QString typed = address->currentText();
  address->addItem(QString::fromStdString(text));
  address->setEditText(typed);
}

void CHostDlg::RemoveFirstItem() {
  const QString typed = address->currentText();
  address->removeItem(0);
  address->setEditText(typed);
}

void CHostDlg::SetConnectCaption(int stringId) {
  SetCaption(connectButton, Text(stringId));
  // A lost link changes the state outside any button's handler.
  ScheduleUpdate();
}

void CHostDlg::SetConfigureCaption(int stringId) {
  SetCaption(configureButton, Text(stringId));
  ScheduleUpdate();
}

void CHostDlg::EnableSectionEditing(bool enabled) {
  view->EnableSectionEditing(enabled);
}

void CHostDlg::RepaintView() {
  view->RepaintAll();
}

void CHostDlg::ShowPage(const std::string& text) {
  Navigate(QString::fromStdString(text));
}

void CHostDlg::ShowDefaultPage() {
  Navigate(defaultPage);
}

void CHostDlg::Navigate(const QString& text) {
  // The browser engine starts when its tab is first shown, not with the window.
  if (browserStarted) {
    browser->ShowPage(text);
  } else {
    // Only the newest request is kept; pages asked for earlier are replaced without being loaded.
    pendingPage = text;
  }
}

void CHostDlg::SetBaudRate(int baudRate) {
  // Reaches the stored settings when closeEvent saves them.
  settings.baudRate = baudRate;
}

}  // namespace qx4
