// Opens the scan history window of `owner` (made on first use, a window of its
// own beside the owner, not modal) and brings it to the front.
#pragma once

#include <QWidget>

#include "device/DeviceState.h"
#include "history-view/CScanHistoryWnd.h"
#include "history/ScanRecorder.h"

namespace qx4 {

CScanHistoryWnd* ShowScanHistory(QWidget* owner, ScanRecorder& recorder, const DeviceState& state);

}  // namespace qx4
