// The main window's controls and menu commands by their template ids. Each
// control's object name is its id.
#pragma once

namespace qx4::HostDlgId {

inline constexpr int kExit = 2;
inline constexpr int kDeviceView = 1000;
inline constexpr int kSheetFrame = 1001;
inline constexpr int kConfigure = 1002;
inline constexpr int kDownload = 1003;
inline constexpr int kUpload = 1004;
inline constexpr int kSerialPort = 1005;
inline constexpr int kConnect = 1006;
inline constexpr int kAddress = 1402;
inline constexpr int kPort = 1403;
inline constexpr int kTabs = 1404;
inline constexpr int kBrowser = 1405;
inline constexpr int kDiscover = 1406;
inline constexpr int kStartGroup = 1407;
inline constexpr int kIpLabel = 1408;
inline constexpr int kPortLabel = 1409;
inline constexpr int kProgress = 1410;
inline constexpr int kResolve = 1411;

inline constexpr int kAbout = 16;
inline constexpr int kGuide = 32773;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileExit = 57665;

}  // namespace qx4::HostDlgId
