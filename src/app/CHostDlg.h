// The main window: the device view and the browser behind the tab strip, the
// configuration sheet, the connection controls and the configuration buttons,
// on the program's own frame with its drawn menu. It turns the user's commands
// into the core's sequences and discovery, keeps the controls' enabling in step
// with the state, lays its children out when resized (on a screen smaller than
// its layout the layout scrolls instead) and runs the exit path.
#pragma once

#include <QRect>
#include <QTimer>

#include "app/ConfigFileCommands.h"
#include "app/HostDeviceFrame.h"
#include "app/HostSettings.h"
#include "app/LanguageSelector.h"
#include "host/AdapterDiscovery.h"
#include "host/HostDlgIds.h"
#include "host/HostSequences.h"
#include "host/HostWindowState.h"
#include "link/DiscoveryEndpoint.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QProgressBar;

namespace qx4 {

class CCustomTabCtrl;
class CGradientButton;
class CSheets;
class CWebBrowser2;
class GuideWindow;
class LayoutScrollArea;
class RecentFilesMenu;
class ProgressDisplay;
class VirtualQX4Ctrl;

// The device and its platform come from HostDeviceFrame, so that they outlive
// the view, the pages and the members that refer to them.
class CHostDlg : public HostDeviceFrame, public HostWindow {
  Q_OBJECT

 public:
  // `programFolder` holds the translations, the start page and the browser
  // engine's module. Loads the settings and selects their language before any
  // control is made.
  explicit CHostDlg(const QString& programFolder);
  ~CHostDlg() override;

  QWidget* Control(int id) const;
  QAction* Command(int id) const;
  CVirtualQX4& Device() { return device; }
  const HostWindowState& State() const { return state; }
  // The discovery port opens once this machine's first address is known.
  bool DiscoveryStarting() const { return discovery.IsStarting(); }
  const HostSettings& Settings() const { return settings; }
  CSheets& Sheet() { return *sheet; }
  // Help > Guide's window, once the guide was opened.
  GuideWindow* Guide() const { return guideWindow; }

  // MessagePort
  bool ShowMessage(int stringId, MessageKind kind) override;
  // PagesPort
  void RecordToPages(const ConfigRecord& record) override;
  bool PagesToRecord(ConfigRecord& record) override;
  void RefreshTeachInPage() override;
  void ResetPages() override;
  ConfigPage ActivePage() const override;
  // AddressListPort
  std::string EditText() const override;
  void SetEditText(const std::string& text) override;
  std::vector<std::string> Items() const override;
  void AppendItem(const std::string& text) override;
  void RemoveFirstItem() override;
  // HostWindowPort
  void SetConnectCaption(int stringId) override;
  void SetConfigureCaption(int stringId) override;
  void EnableSectionEditing(bool enabled) override;
  void RepaintView() override;
  void ShowPage(const std::string& address) override;
  void ShowDefaultPage() override;
  void SetBaudRate(int baudRate) override;

 signals:
  // The exit path ran to its end: the process ends, whatever windows remain.
  void Closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  void Initialise();
  template <class Handler>
  void OnCommand(QWidget* button, Handler handler);
  // One pass of the enabling rules after the events that can change them.
  void ScheduleUpdate();
  // Applies EnabledControls to the window, its menu and the active page.
  void UpdateRules();
  QWidget* PageControl(int id) const;
  // The controls follow the layout's change of size by their rules.
  void OnContentResized(const QSize& now);
  void OnLiveData();
  void OnTabChanged(int index);
  void OnRestore();
  // Reads the serial-port selector and the Port field back into their members;
  // false, with the field's message, when the field holds no port. While typing
  // (`connecting` false) a value below the range waits silently for more digits.
  bool ReadBoundFields(bool connecting = false);
  // The exit path's question and disconnect; false when the window stays.
  bool MayExit();
  void Navigate(const QString& text);
  void ShowAbout();
  void OpenGuide();

  QString programFolder;
  QString defaultPage;
  HostSettings settings;
  LanguageSelector languages;
  HostWindowState state;

  LayoutScrollArea* scroller = nullptr;
  VirtualQX4Ctrl* view = nullptr;
  CWebBrowser2* browser = nullptr;
  CCustomTabCtrl* tabs = nullptr;
  QProgressBar* progressBar = nullptr;
  CSheets* sheet = nullptr;
  QComboBox* address = nullptr;
  QLineEdit* port = nullptr;
  QComboBox* serialPort = nullptr;
  CGradientButton* configureButton = nullptr;
  CGradientButton* connectButton = nullptr;
  CGradientButton* exitButton = nullptr;
  QMenu* fileMenu = nullptr;
  QMenu* helpMenu = nullptr;
  std::unique_ptr<ProgressDisplay> progress;

  DiscoveryEndpoint endpoint;
  AdapterDiscovery discovery;
  HostSequences sequences;
  ConfigFileCommands files;
  GuideWindow* guideWindow = nullptr;
  RecentFilesMenu* recentFiles = nullptr;
  bool windowGone = false;  // destroyed from outside: the exit path runs unasked

  QTimer updateTimer;
  bool requestAllowed = false;  // RequestAllowed as the last update pass found it
  QSize laidOut;                // the layout's size after the last pass of the resize rules
  QRect initialWindowRect;
  QString pendingPage;
  bool browserStarted = false;
};

}  // namespace qx4
