// The configuration sheet inside a main window: placing, resetting, the
// exchange with the device's record, and what every control offers to users
// and to screen readers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>

#include "DeviceStateAccess.h"
#include "MessageCatcher.h"
#include "PageDriver.h"
#include "controls/ControlResources.h"
#include "pages/CSheets.h"
#include "platform/VirtualTimePlatform.h"
#include "record/ConfigRecordRules.h"
#include "record/PageIds.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {
namespace {

// The name a screen reader announces for `w`.
QString AccessibleName(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a != nullptr ? a->text(QAccessible::Name) : QString();
}

class Sheets : public testing::Test {
 protected:
  Sheets() {
    window.setWindowTitle(QStringLiteral("QX4LAN Host"));
    window.resize(700, 560);
    sheet = new CSheets(&window);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  bool RecordToPages() { return sheet->ExchangeConfiguration(record, state, *view, false); }
  bool PagesToRecord() { return sheet->ExchangeConfiguration(record, state, *view, true); }

  VirtualTimePlatform platform;  // the device never connects; it outlives the window's view
  CVirtualQX4 device{platform};
  const DeviceState& state = device.State();
  ConfigRecord record{};
  QWidget window;
  VirtualQX4Ctrl* view = new VirtualQX4Ctrl(device, &window);
  CSheets* sheet;
};

TEST_F(Sheets, TwoTabsWithTheirIconsInOneRow) {
  ASSERT_EQ(sheet->count(), 2);
  EXPECT_EQ(sheet->tabText(0), "Remote Prog.");
  EXPECT_EQ(sheet->tabText(1), "TEACH-IN");
  EXPECT_EQ(sheet->tabIcon(0).pixmap(16).toImage(), ResourceIcon(152).pixmap(16).toImage());
  EXPECT_EQ(sheet->tabIcon(1).pixmap(16).toImage(), ResourceIcon(128).pixmap(16).toImage());
  EXPECT_TRUE(sheet->RemotePageActive());
  QTest::mouseClick(sheet->tabBar(), Qt::LeftButton, {}, sheet->tabBar()->tabRect(1).center());
  EXPECT_FALSE(sheet->RemotePageActive());
  EXPECT_EQ(sheet->tabBar()->tabRect(0).top(), sheet->tabBar()->tabRect(1).top());
}

TEST_F(Sheets, PlaceInFitsSheetAndActivePage) {
  const QRect place(300, 0, 408, 468);  // template 102's frame 1001, 204 x 288 units
  sheet->PlaceIn(place);
  EXPECT_EQ(sheet->geometry(), place);
  const QWidget* page = sheet->currentWidget();
  const QRect onWindow(page->mapTo(&window, QPoint(0, 0)), page->size());
  EXPECT_TRUE(place.contains(onWindow));
  EXPECT_GT(page->height(), place.height() / 2);
}

TEST_F(Sheets, ResetPagesLeavesNothingSelected) {
  SetDefaultConfiguration(record);
  ASSERT_TRUE(RecordToPages());
  test::PageDriver<CPage1> remote{sheet->RemotePage()};
  test::PageDriver<CPage3> teachIn{sheet->TeachInPage()};
  teachIn.Edit(PageId::kFromBeam)->setText(QStringLiteral("12"));
  ASSERT_TRUE(sheet->TeachInPage().UpdateData(true));  // as a refused Add leaves it
  sheet->ResetPages();
  EXPECT_TRUE(sheet->TeachInPage().fields.fromBeam.empty());
  EXPECT_EQ(sheet->RemotePage().fields, RemoteProgFields());
  EXPECT_FALSE(remote.Check(PageId::kSoftware)->isChecked());
  EXPECT_FALSE(remote.Radio(PageId::kCyclical)->isChecked());
  EXPECT_EQ(remote.List(PageId::kMeasure1)->currentIndex(), -1);
  EXPECT_TRUE(teachIn.Edit(PageId::kFromBeam)->text().isEmpty());
}

// Bytes no control can show come back as the curtain sent them, so ending the
// session finds no change; a value the user picks replaces them.
TEST_F(Sheets, ValuesNoControlShowsSurviveThePage) {
  const ConfigRecord curtain{0x01, 9, 20, 0, 7, 0x00, 100};
  record = curtain;
  ASSERT_TRUE(RecordToPages());
  test::PageDriver<CPage1> remote{sheet->RemotePage()};
  EXPECT_EQ(remote.List(PageId::kBaud)->currentIndex(), -1);
  EXPECT_EQ(remote.List(PageId::kMeasure1)->currentIndex(), -1);
  for (int id :
       {PageId::kCyclical, PageId::kDigitalChange, PageId::kOnRequest, PageId::kAnalogueChange})
    EXPECT_FALSE(remote.Radio(id)->isChecked()) << id;
  remote.Click(PageId::kAscii);  // a click elsewhere reads every field back
  remote.Click(PageId::kBinary);
  ASSERT_TRUE(PagesToRecord());
  EXPECT_EQ(record, curtain);

  remote.Click(PageId::kAnalogueChange);  // "Send On Ana. Output Change"
  ASSERT_TRUE(PagesToRecord());
  EXPECT_EQ(record, (ConfigRecord{0x01, 9, 20, 0, 3, 0x00, 100}));
}

TEST_F(Sheets, AnInvalidDelayFailsTheExchangeButTheRecordIsRebuilt) {
  SetDefaultConfiguration(record);
  ASSERT_TRUE(RecordToPages());
  test::PageDriver<CPage1> remote{sheet->RemotePage()};
  remote.Type(PageId::kDelay, QStringLiteral("250"));
  // A handler reads the fields too: the message, and the rule still applied.
  EXPECT_EQ(test::CatchMessages([&] { remote.Click(PageId::kHardware); }).size(), 1u);
  EXPECT_EQ(sheet->RemotePage().fields.hardware, 1);
  bool ok = true;
  const auto shown = test::CatchMessages([&] { ok = PagesToRecord(); });
  EXPECT_FALSE(ok);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Please enter an integer between 0 and 200.");
  EXPECT_EQ(shown[0].title, "QX4LAN Host");
  EXPECT_EQ(record[0], 0x03);  // rebuilt with "Hardware"
  EXPECT_EQ(record[6], 100);   // the delay field kept its value
  EXPECT_EQ(record[1], 3);     // the hidden baud list travelled both ways
}

TEST_F(Sheets, RecordToPagesGivesTheTeachInPageItsDevice) {
  EXPECT_TRUE(DeviceStateAccess::Of(device).SetBeamCount(231));
  sheet->setCurrentIndex(1);
  test::PageDriver<CPage3> teachIn{sheet->TeachInPage()};
  teachIn.Click(PageId::kInvert);
  EXPECT_FALSE(state.IsBeamSet(0, state.teachInMask));  // no device yet
  ASSERT_TRUE(RecordToPages());
  teachIn.Click(PageId::kInvert);
  EXPECT_TRUE(state.IsBeamSet(0, state.teachInMask));
  EXPECT_TRUE(state.IsBeamSet(230, state.teachInMask));
}

TEST_F(Sheets, EveryControlHasANameAndItsCaptionFits) {
  for (QWidget* page : {static_cast<QWidget*>(&sheet->RemotePage()),
                        static_cast<QWidget*>(&sheet->TeachInPage())}) {
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_FALSE(AccessibleName(w).isEmpty())
          << w->metaObject()->className() << " " << w->objectName().toStdString();
      if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        const int lines = static_cast<int>(button->text().count(QLatin1Char('\n'))) + 1;
        EXPECT_LE(lines * button->fontMetrics().height(), button->height())
            << button->text().toStdString();
      }
      if (auto* label = qobject_cast<QLabel*>(w)) {
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
      }
    }
  }
  test::PageDriver<CPage1> remote{sheet->RemotePage()};
  test::PageDriver<CPage3> teachIn{sheet->TeachInPage()};
  EXPECT_EQ(AccessibleName(remote.At(PageId::kDelay)), "Output delay (ms)");
  EXPECT_EQ(AccessibleName(remote.At(PageId::kMeasure1)), "Measure 1");
  EXPECT_EQ(AccessibleName(remote.At(PageId::kOutputDelayed)), "Output Delayed");
  EXPECT_EQ(AccessibleName(remote.At(PageId::kRestore)), "Restore");
  EXPECT_EQ(AccessibleName(teachIn.At(PageId::kFromBeam)), "From Beam");
  EXPECT_EQ(AccessibleName(teachIn.At(PageId::kClear)), "Clear");
  EXPECT_EQ(AccessibleName(remote.At(PageId::kStopToggle)), "Stop Toggle");
  // A caption that changes is announced as it now reads.
  qobject_cast<QAbstractButton*>(remote.At(PageId::kRequest))
      ->setText(QStringLiteral("Disco&nnect"));
  EXPECT_EQ(AccessibleName(remote.At(PageId::kRequest)), "Disconnect");
}

}  // namespace
}  // namespace qx4
