#include "pages/CSheets.h"

#include <QTabBar>

#include "controls/ControlResources.h"
#include "device/DeviceState.h"
#include "record/ConfigRecordRules.h"

namespace qx4 {

namespace {
constexpr int kRemotePageIcon = 152;
constexpr int kTeachInPageIcon = 128;
}  // namespace

CSheets::CSheets(QWidget* parent) : QTabWidget(parent) {
  // Both pages in one row of tabs, never stacked or scrolled.
  tabBar()->setExpanding(false);
  setUsesScrollButtons(false);
  addTab(&remotePage, ResourceIcon(kRemotePageIcon), remotePage.windowTitle());
  addTab(&teachInPage, ResourceIcon(kTeachInPageIcon), teachInPage.windowTitle());
  setCurrentIndex(0);
  setAccessibleName(tr("Configuration"));
  // The natural size: the larger page under its tabs, as the sheet starts before PlaceIn.
  resize(sizeHint());
}

void CSheets::PlaceIn(const QRect& rect) {
  // The tab widget lays its tabs and the active page out for its new size,
  // which is the shrinking or growing by the difference of both sizes.
  setGeometry(rect);
  if (QWidget* page = currentWidget()) page->update();
}

void CSheets::ResetPages() {
  remotePage.fields = RemoteProgFields();
  remotePage.UpdateData(false);
  teachInPage.fields = TeachInPageFields();
  teachInPage.UpdateData(false);
}

bool CSheets::ExchangeConfiguration(ConfigRecord& record, const DeviceState& state,
                                    VirtualQX4Ctrl& view, bool toDevice) {
  if (toDevice) {
    const bool read = remotePage.UpdateData(true);
    qx4::ExchangeConfiguration(remotePage.fields, teachInPage.fields, record, true);
    return read;
  }
  qx4::ExchangeConfiguration(remotePage.fields, teachInPage.fields, record, false);
  teachInPage.SetDevice(state, view);
  const bool remoteShown = remotePage.UpdateData(false);
  return teachInPage.UpdateData(false) && remoteShown;
}

}  // namespace qx4
