// The remote programming page: its exchange, validation and rules, worked with
// the pointer and the keys.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "MessageCatcher.h"
#include "PageDriver.h"
#include "controls/ControlResources.h"
#include "pages/CPage1.h"
#include "pages/CUnavailableItemComboBox.h"
#include "record/ConfigRecordRules.h"
#include "record/PageIds.h"

namespace qx4 {
namespace {

// Drives the remote programming page the way a user does and checks that its controls, its fields
// and its rules agree. Most tests load seven record bytes into page.fields and push them to the
// controls with UpdateData(false), then click, pick or type through the driver. The results are
// read back from the fields, from the controls, or from the page's answers on what is allowed.
// UpdateData(true) runs the other way, from controls to fields, and can stop at a bad delay with a
// message. The short names stand for the control ids that both the page and the driver look up.
enum Id {
  Software = PageId::kSoftware,
  Hardware = PageId::kHardware,
  Baud = PageId::kBaud,
  Binary = PageId::kBinary,
  Ascii = PageId::kAscii,
  Cyclical = PageId::kCyclical,
  DigChange = PageId::kDigitalChange,
  OnRequest = PageId::kOnRequest,
  AnaChange = PageId::kAnalogueChange,
  Normal = PageId::kNormal,
  Delay = PageId::kDelay,
  Measure1 = PageId::kMeasure1,
  Measure2 = PageId::kMeasure2,
  ShortProtocol = PageId::kShortProtocol,
  OutputHold = PageId::kOutputHold,
  StopToggle = PageId::kStopToggle,
};
// Each number is both the value stored in the record and the position in the measure lists, so one
// constant serves for loading a record, picking an entry and checking a field.
constexpr int kTopBeamDark = kMeasureTopBeamDark, kTopBeamLight = 3, kTotalBeamsDark = 8;

class Page1 : public testing::Test {
 protected:
  // The page has to be on screen before a test runs: a check that one control is hidden proves
  // nothing while the whole page is, and focus is checked too.
  Page1() {
    page.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
  }
  // Replaces all the fields at once, so nothing from an earlier call in the same test survives,
  // then writes them to the controls.
  void Show(const ConfigRecord& record) {
    page.fields = RemoteProgFields::FromRecord(record);
    page.UpdateData(false);
  }
  // Gives the positions of the enabled entries, in list order. Forbidden entries stay in the list
  // but disabled, so positions do not shift when a rule changes.
  std::vector<int> Available(int id) const {
    auto* list = qobject_cast<CUnavailableItemComboBox*>(page.Control(id));
    std::vector<int> available;
    for (int i = 0; i < list->count(); ++i)
      if (list->IsItemEnabled(i)) available.push_back(i);
    return available;
  }
  // Compares the drawn pixels at size 32, so an equal picture held by another icon object also
  // matches. Tests that need the same icon compare cache keys instead.
  bool ShowsIcon(int id) const {
    const QImage shown = d.At<QPushButton>(StopToggle)->icon().pixmap(32).toImage();
    return shown == ResourceIcon(id).pixmap(32).toImage();
  }

  CPage1 page;
  test::PageDriver<CPage1> d{page};
};

TEST_F(Page1, TheDelayShowsItsInitialValueAtStart) {
  EXPECT_EQ(d.Edit(Delay)->text(), "0");
}

TEST_F(Page1, TheDefaultRecordFillsThePage) {
  ConfigRecord record{};
  SetDefaultConfiguration(record);
  Show(record);
  EXPECT_TRUE(d.Check(Software)->isChecked());
  EXPECT_FALSE(d.Check(Hardware)->isChecked());
  EXPECT_EQ(d.List(Measure1)->currentText(), "Beams Status Array");
  EXPECT_EQ(d.List(Measure2)->currentIndex(), 0);
  EXPECT_TRUE(d.Radio(Cyclical)->isChecked());
  EXPECT_TRUE(d.Radio(Binary)->isChecked());
  EXPECT_TRUE(d.Radio(Normal)->isChecked());
  EXPECT_EQ(d.Edit(Delay)->text(), "100");
  EXPECT_EQ(d.List(Baud)->currentText(), "57600");
  // The list is hidden yet still holds the rate from the record.
  EXPECT_FALSE(d.List(Baud)->isVisible());
  EXPECT_FALSE(d.Check(ShortProtocol)->isChecked());
  EXPECT_FALSE(d.Check(OutputHold)->isChecked());
  EXPECT_FALSE(page.ShortProtocolAllowed());
  EXPECT_FALSE(page.OutputHoldAllowed());
  // Measure 1 never offers the empty entry; with the beam array Measure 2 offers only it.
  EXPECT_EQ(Available(Measure1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(Available(Measure2), (std::vector<int>{0}));
  EXPECT_TRUE(ShowsIcon(128));
}

TEST_F(Page1, ASecondMeasureEndsShortProtocolAndOutputHold) {
  Show({0xC1, 3, kTopBeamDark, 0, 0, 0x00, 0});  // short protocol and output hold ticked
  EXPECT_TRUE(d.Check(ShortProtocol)->isChecked());
  EXPECT_TRUE(d.Check(OutputHold)->isChecked());
  EXPECT_TRUE(page.ShortProtocolAllowed());
  EXPECT_TRUE(page.OutputHoldAllowed());
  // Measure 2 offers neither the beam array nor Measure 1's entry.
  EXPECT_EQ(Available(Measure2), (std::vector<int>{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));

  // A pick counts as the user's choice and runs the page's rules: the second measure unticks both
  // boxes, and entry 3 disappears from what Measure 1 offers.
  d.Pick(Measure2, kTopBeamLight);
  EXPECT_EQ(page.fields.measure2, kTopBeamLight);
  EXPECT_FALSE(d.Check(ShortProtocol)->isChecked());
  EXPECT_FALSE(d.Check(OutputHold)->isChecked());
  EXPECT_FALSE(page.ShortProtocolAllowed());
  EXPECT_FALSE(page.OutputHoldAllowed());
  EXPECT_EQ(Available(Measure1), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(Page1, TheBeamArrayForMeasure1EmptiesMeasure2) {
  Show({0x01, 3, kTopBeamDark, kTotalBeamsDark, 0, 0x00, 0});
  EXPECT_EQ(d.List(Measure2)->currentText(), "Total Beams Dark");
  // Entry 1 is the beam array. It stays on offer in Measure 1 while Measure 2 is in use, and
  // choosing it resets Measure 2 from 8 to 0.
  d.Pick(Measure1, 1);
  EXPECT_EQ(d.List(Measure1)->currentIndex(), 1);
  EXPECT_EQ(d.List(Measure2)->currentIndex(), 0);
  EXPECT_EQ(page.fields.measure2, 0);
  EXPECT_EQ(Available(Measure2), (std::vector<int>{0}));
}

TEST_F(Page1, ClicksApplyTheirRules) {
  Show({0x81, 3, kTopBeamDark, 0, 0, 0x00, 0});
  d.Click(Ascii);
  EXPECT_TRUE(d.Radio(Ascii)->isChecked());
  EXPECT_FALSE(d.Check(ShortProtocol)->isChecked());

  // "Hardware" forbids "Output Hold" and the toggle.
  d.Click(Hardware);
  EXPECT_EQ(page.fields.hardware, 1);
  EXPECT_FALSE(page.OutputHoldAllowed());
  EXPECT_FALSE(page.StopToggleAllowed());
  // With "Hardware" ticked this click must change nothing: the field stays 0 and the icon stays
  // 128.
  d.Click(StopToggle);
  EXPECT_EQ(page.fields.stopToggle, 0);
  EXPECT_TRUE(ShowsIcon(128));

  // The toggle on forbids "Hardware".
  d.Click(Hardware);
  // The click before this one unticked "Hardware", which frees the toggle, so the same click now
  // takes effect.
  d.Click(StopToggle);
  EXPECT_EQ(page.fields.stopToggle, 1);
  EXPECT_TRUE(ShowsIcon(154));
  EXPECT_FALSE(page.HardwareAllowed());
  EXPECT_FALSE(page.OutputHoldAllowed());
  d.Click(StopToggle);
  EXPECT_TRUE(ShowsIcon(128));
}

// The style keeps each icon's disabled drawing under the icon's key: a new icon
// at every rule pass (each connect and disconnect) would add a picture each time.
TEST_F(Page1, TheStopToggleShowsTheSameTwoIconsAtEveryRulePass) {
  // The cache key tells icon objects apart even where their pixels are equal, which ShowsIcon
  // cannot do.
  const auto shownKey = [&] { return d.At<QPushButton>(StopToggle)->icon().cacheKey(); };
  ConfigRecord record{};
  SetDefaultConfiguration(record);
  Show(record);
  const qint64 running = shownKey();
  // Loading the same record again makes the page run its rules once more without any change of
  // state, so the key must stay the same.
  Show(record);
  EXPECT_EQ(shownKey(), running);
  d.Click(StopToggle);
  ASSERT_TRUE(ShowsIcon(154));
  const qint64 stopped = shownKey();
  d.Click(StopToggle);
  EXPECT_EQ(shownKey(), running);
  d.Click(StopToggle);
  EXPECT_EQ(shownKey(), stopped);
}

TEST_F(Page1, TheDelayIsValidatedWhereReadingStops) {
  struct Case {
    const char* typed;
    const char* message;  // nullptr: accepted
  };
  // The limits on both sides: 200 passes and 201 is out of range. 4294967295 is the largest 32-bit
  // unsigned number and still gets the range message, while one more no longer reads as a number
  // and gets the same message as empty text.
  const Case cases[] = {
      {"250", "Please enter an integer between 0 and 200."},
      {"201", "Please enter an integer between 0 and 200."},
      {"4294967295", "Please enter an integer between 0 and 200."},
      {"", "Please enter a positive integer."},
      {"4294967296", "Please enter a positive integer."},  // does not wrap to 0
      {"18446744073709551616", "Please enter a positive integer."},
      {"200", nullptr},
      {"0", nullptr},
  };
  for (const Case& c : cases) {
    // Every case starts from delay 50 and no second measure, so a field left alone can be told
    // from one that was read.
    Show({0x00, 3, kTopBeamDark, 0, 0, 0x00, 50});
    d.Check(Software)->setChecked(true);               // before the delay: read either way
    // Set in the control without a user's pick, so the field changes only if reading gets as far
    // as this list.
    d.List(Measure2)->setCurrentIndex(kTopBeamLight);  // after it: kept on a failure
    d.Type(Delay, QString::fromLatin1(c.typed));
    bool read = false;
    const auto shown = test::CatchMessages([&] { read = page.UpdateData(true); });
    EXPECT_EQ(page.fields.software, 1) << c.typed;
    if (c.message == nullptr) {
      EXPECT_TRUE(read) << c.typed;
      EXPECT_TRUE(shown.empty()) << c.typed;
      EXPECT_EQ(page.fields.delay, QString::fromLatin1(c.typed).toInt());
      EXPECT_EQ(page.fields.measure2, kTopBeamLight);
      continue;
    }
    EXPECT_FALSE(read) << c.typed;
    ASSERT_EQ(shown.size(), 1u) << c.typed;
    EXPECT_EQ(shown[0].text, c.message);
    EXPECT_EQ(shown[0].title, page.window()->windowTitle());
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    // A refused delay leaves the old 50 in place, and since reading stopped there, Measure 2 keeps
    // its 0 although the list shows entry 3. The focus moves to the delay for correction.
    EXPECT_EQ(page.fields.delay, 50) << c.typed;
    EXPECT_EQ(page.fields.measure2, 0) << c.typed;
    EXPECT_EQ(page.focusWidget(), d.Edit(Delay)) << c.typed;
  }
  // Pasted text passes the digit filter, not the exchange.
  d.Edit(Delay)->setText(QStringLiteral("12a"));
  EXPECT_EQ(test::CatchMessages([&] { page.UpdateData(true); }).size(), 1u);
}

TEST_F(Page1, ProgrammaticWritesRunNoHandler) {
  // Beam array together with a second measure is a pair the user cannot pick. If writing to the
  // lists ran the handlers, the 8 would be reset to 0.
  page.fields = RemoteProgFields::FromRecord({0x01, 3, 1, kTotalBeamsDark, 0, 0x00, 0});
  page.UpdateData(false);
  EXPECT_EQ(page.fields.measure2, kTotalBeamsDark);  // the beam-array rule is a user's choice
  EXPECT_EQ(d.List(Measure2)->currentIndex(), kTotalBeamsDark);
  page.fields.transmission = 1;
  page.UpdateData(false);
  EXPECT_TRUE(d.Radio(Ascii)->isChecked());
}

TEST_F(Page1, UnsetGroupsShowNothingChecked) {
  // Fills the groups first, so that the unset fields have checked buttons and chosen entries to
  // clear.
  Show({0x01, 3, 1, 0, 2, 0x4E, 100});
  page.fields = RemoteProgFields();
  page.UpdateData(false);
  for (int id :
       {PageId::kBinary, PageId::kAscii, PageId::kCyclical, PageId::kDigitalChange,
        PageId::kOnRequest, PageId::kAnalogueChange, PageId::kNormal, PageId::kTeachInDetection,
        PageId::kAbsolute, PageId::kRelative, PageId::kNormallyOpen, PageId::kNormallyClosed}) {
    EXPECT_FALSE(d.Radio(id)->isChecked()) << id;
  }
  // Position -1 means no entry at all, unlike 0, which is the empty entry a user can choose for
  // Measure 2.
  for (int id : {Baud, Measure1, Measure2}) EXPECT_EQ(d.List(id)->currentIndex(), -1) << id;
  for (int id : {PageId::kSoftware, PageId::kHardware, PageId::kShortProtocol, PageId::kOutputHold,
                 PageId::kOutputDelayed}) {
    EXPECT_FALSE(d.Check(id)->isChecked()) << id;
  }
  EXPECT_TRUE(Available(Measure1).empty());
  EXPECT_TRUE(Available(Measure2).empty());
  // A user's click still checks one button of a group.
  d.Click(DigChange);
  EXPECT_TRUE(d.Radio(DigChange)->isChecked());
  d.Click(Cyclical);
  EXPECT_FALSE(d.Radio(DigChange)->isChecked());
}

// What a screen reader reads of the page: the toggle's state and the measure lists' labels.
TEST_F(Page1, TellsAScreenReaderTheToggleAndTheLabels) {
  Show({0x01, 3, kTopBeamDark, 0, 0, 0x00, 0});
  // Fetched once and asked again after each click, so the state it reports has to follow the
  // toggle.
  QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(d.At(StopToggle));
  EXPECT_EQ(toggle->text(QAccessible::Name).toStdString(), "Stop Toggle");
  EXPECT_TRUE(toggle->state().checkable);
  EXPECT_FALSE(toggle->state().checked);
  d.Click(StopToggle);
  EXPECT_TRUE(toggle->state().checked);
  d.Click(StopToggle);
  EXPECT_FALSE(toggle->state().checked);

  for (auto [id, label] : {std::pair{Measure1, "Measure 1"}, std::pair{Measure2, "Measure 2"}}) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(d.At(id));
    // Exactly one label per list: without the relation a screen reader could not tell the two
    // lists apart by their captions.
    const auto labels = list->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1) << id;
    EXPECT_EQ(labels[0].first->text(QAccessible::Name).toStdString(), label) << id;
  }
}

}  // namespace
}  // namespace qx4
