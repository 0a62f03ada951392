// The TEACH-IN page: ranges of beams added, cleared and inverted in the
// device's mask, and the range errors.
#include <gtest/gtest.h>

#include <QApplication>

#include "DeviceStateAccess.h"
#include "MessageCatcher.h"
#include "PageDriver.h"
#include "pages/CPage3.h"
#include "platform/VirtualTimePlatform.h"
#include "record/PageIds.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {
namespace {

// Unscoped, so the ids convert to the int that PageDriver and the `focus` member of a case take.
enum Id {
  From = PageId::kFromBeam,
  To = PageId::kToBeam,
  Add = PageId::kAdd,
  Clear = PageId::kClear,
  Invert = PageId::kInvert
};

// The members are built in the order they are declared, before the constructor body runs: the
// device needs the platform, and the state reference and the view need the device. Teardown runs
// in reverse, so the page and the view go before the device.
class Page3 : public testing::Test {
 protected:
  Page3() {
    // Writable access to the same state the tests read through the const `state` reference.
    DeviceState& model = DeviceStateAccess::Of(device);
    model.ApplyFamily(kDefaultFamily);
    EXPECT_TRUE(model.SetBeamCount(231));
    // Until the page has its device, its buttons do nothing.
    page.SetDevice(state, view);
    page.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
  }
  // The 1-based beams of the mask.
  std::vector<int> Marked() const {
    // Beams come out in ascending order, so the result compares directly with Range().
    std::vector<int> beams;
    for (int k = 0; k < state.beamCount; ++k)
      if (state.IsBeamSet(k, state.teachInMask)) beams.push_back(k + 1);
    return beams;
  }
  // Both ends are included; with `from` above `to` the result is empty, so expectations name the
  // lower beam first.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> beams;
    for (int b = from; b <= to; ++b) beams.push_back(b);
    return beams;
  }
  // Returns the messages the click on Add raised; an empty result means the range was accepted.
  std::vector<test::ShownMessage> AddRange(const QString& from, const QString& to) {
    d.Type(From, from);
    d.Type(To, to);
    return test::CatchMessages([&] { d.Click(Add); });
  }

  VirtualTimePlatform platform;  // the device never connects
  CVirtualQX4 device{platform};
  const DeviceState& state = device.State();
  VirtualQX4Ctrl view{device};
  CPage3 page;
  test::PageDriver<CPage3> d{page};
};

TEST_F(Page3, AddMarksTheRangeInEitherOrder) {
  struct Case {
    const char* from;
    const char* to;
    std::vector<int> marked;
  };
  const Case cases[] = {
      {"10", "20", Range(10, 20)},
      {"20", "10", Range(10, 20)},
      {"5", "5", {5}},
      {"1", "231", Range(1, 231)},
  };
  for (const Case& c : cases) {
    // Add keeps beams already marked, so each case starts from an empty mask.
    device.SetTeachInMask({});
    EXPECT_TRUE(AddRange(QString::fromLatin1(c.from), QString::fromLatin1(c.to)).empty());
    EXPECT_EQ(Marked(), c.marked) << c.from << ".." << c.to;
    // An accepted range empties both fields and puts the focus back on the first, ready for the
    // next range.
    EXPECT_TRUE(d.Edit(From)->text().isEmpty());
    EXPECT_TRUE(d.Edit(To)->text().isEmpty());
    EXPECT_TRUE(d.Edit(From)->hasFocus());
  }
  // An overlapping range leaves marked beams marked.
  device.SetTeachInMask({});
  AddRange(QStringLiteral("10"), QStringLiteral("20"));
  AddRange(QStringLiteral("15"), QStringLiteral("25"));
  EXPECT_EQ(Marked(), Range(10, 25));
}

TEST_F(Page3, BeamsOffTheCurtainAreRefused) {
  struct Case {
    const char* from;
    const char* to;
    int focus;
  };
  // Just one field is wrong in each case, and the focus has to land on it.
  const Case cases[] = {{"0", "5", From}, {"", "5", From}, {"1", "232", To}, {"7", "", To}};
  // Takes 0-based ends, so 2 to 2 marks beam 3 alone. That beam shows that a refusal neither adds
  // nor removes marks.
  view.MarkSections(2, 2, false, false);
  for (const Case& c : cases) {
    const auto shown = AddRange(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
    ASSERT_EQ(shown.size(), 1u) << c.from << ".." << c.to;
    EXPECT_EQ(shown[0].text, "Set a value between 1 and 231.");
    EXPECT_EQ(shown[0].title, "TEACH-IN");
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(page.focusWidget(), d.Edit(c.focus)) << c.from << ".." << c.to;
    EXPECT_EQ(Marked(), std::vector<int>{3});
    // Unlike an accepted range, a refused one leaves the typed text in place to be corrected.
    EXPECT_EQ(d.Edit(From)->text(), c.from);
    EXPECT_EQ(d.Edit(To)->text(), c.to);
  }
}

TEST_F(Page3, EnterInEitherFieldMeansAdd) {
  d.Type(From, QStringLiteral("30"));
  d.Type(To, QStringLiteral("32"));
  QTest::keyClick(d.Edit(To), Qt::Key_Return);
  EXPECT_EQ(Marked(), Range(30, 32));
  d.Type(From, QStringLiteral("40"));
  d.Type(To, QStringLiteral("40"));
  // Typing left the focus on the second field.
  d.Edit(From)->setFocus();
  QTest::keyClick(d.Edit(From), Qt::Key_Enter);
  EXPECT_EQ(Marked(), (std::vector<int>{30, 31, 32, 40}));
}

TEST_F(Page3, ClearAndInvertCoverTheWholeCurtain) {
  // Indices 9 down to 0 are beams 1 to 10, so the first inversion leaves 11 to 231.
  view.MarkSections(9, 0, false, false);
  d.Click(Invert);
  EXPECT_EQ(Marked(), Range(11, 231));
  d.Click(Invert);
  EXPECT_EQ(Marked(), Range(1, 10));
  d.Click(Clear);
  EXPECT_TRUE(Marked().empty());
  d.Click(Invert);
  EXPECT_EQ(Marked(), Range(1, 231));
  // Beams past the curtain's count stay out of the mask.
  EXPECT_FALSE(state.IsBeamSet(231, state.teachInMask));
}

TEST_F(Page3, TheFieldsHoldAtMostThreeCharacters) {
  EXPECT_EQ(d.Edit(From)->maxLength(), 3);
  d.Type(From, QStringLiteral("12345"));
  EXPECT_EQ(d.Edit(From)->text(), "123");
  // Text that got longer some other way fails the exchange with its message.
  d.Edit(To)->setMaxLength(8);
  // setText() also cuts at the maximum length; without the raised limit the field would hold "123"
  // and nothing would be refused.
  d.Edit(To)->setText(QStringLiteral("1234"));
  bool read = true;
  const auto shown = test::CatchMessages([&] { read = page.UpdateData(true); });
  EXPECT_FALSE(read);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Please enter no more than 3 characters.");
  EXPECT_EQ(page.focusWidget(), d.Edit(To));
}

TEST(Page3WithoutDevice, ButtonsDoNothing) {
  CPage3 page;
  page.show();
  test::PageDriver<CPage3> d{page};
  // With a device, Add would refuse 0 with a message, so silence here shows that the range is not
  // even checked.
  d.Type(From, QStringLiteral("0"));
  for (int id : {Add, Clear, Invert}) {
    EXPECT_TRUE(test::CatchMessages([&] { d.Click(id); }).empty()) << id;
  }
  EXPECT_EQ(d.Edit(From)->text(), "0");
}

}  // namespace
}  // namespace qx4
