// The main window's frame over the device it drives. The device and its
// platform sit in a base listed before the frame: bases are made first and
// destroyed last, so both outlive every child widget (destroyed in ~QWidget)
// and every member of the window that refers to them, whatever the order of
// the members. The window itself must list its QObject base first for Qt's
// meta-object code, hence the level between.
#pragma once

#include "controls/CSkinnedFrame.h"
#include "device/CVirtualQX4.h"
#include "history/ScanRecorder.h"
#include "platform/QtPlatform.h"

namespace qx4 {

struct HostDevice {
  HostDevice() { device.AttachLiveDataListener(&recorder); }
  QtPlatform platform;
  // The scan history beside the device: it records from the start, window or not.
  ScanRecorder recorder;
  CVirtualQX4 device{platform};
};

class HostDeviceFrame : protected HostDevice, public CSkinnedFrame {
 protected:
  // The wait popup is modal to this window, which exists only once the frame does.
  HostDeviceFrame() { platform.SetPopupParent(this); }
};

}  // namespace qx4
