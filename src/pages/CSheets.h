// The configuration sheet on the right of the main window: the "Remote Prog."
// and "TEACH-IN" pages as tabs in one row, and the exchange between the
// device's record and the pages' controls.
#pragma once

#include <QTabWidget>

#include "device/ConfigRecord.h"
#include "pages/CPage1.h"
#include "pages/CPage3.h"

namespace qx4 {

class DeviceState;
class VirtualQX4Ctrl;

class CSheets : public QTabWidget {
  Q_OBJECT

 public:
  explicit CSheets(QWidget* parent = nullptr);

  // Fits the sheet, its tabs and the active page into `rect` (parent coordinates).
  void PlaceIn(const QRect& rect);
  // Both pages back to their initial fields, their controls refreshed.
  void ResetPages();
  // Record to pages (toDevice false): the fields from `record`, the TEACH-IN
  // page given the device's state and view, the controls refreshed. Pages to
  // record: the remote page's controls read and validated, `record` rebuilt
  // from its fields whatever the validation gave; returns the validation's result.
  bool ExchangeConfiguration(ConfigRecord& record, const DeviceState& state, VirtualQX4Ctrl& view,
                             bool toDevice);

  bool RemotePageActive() const { return currentWidget() == &remotePage; }
  CPage1& RemotePage() { return remotePage; }
  CPage3& TeachInPage() { return teachInPage; }

 private:
  CPage1 remotePage;
  CPage3 teachInPage;
};

}  // namespace qx4
