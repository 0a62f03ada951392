// The curtain view as a screen reader sees it: a named picture whose
// description tells the state, the measures and the dark beams, announced at a
// pace a person can follow, in virtual time.
#include <gtest/gtest.h>

#include <QAccessible>
#include <chrono>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ViewFixture.h"
#include "view/AnnouncePacer.h"
#include "view/ViewDescription.h"

namespace qx4 {
namespace {

using namespace std::chrono_literals;

class ViewAccessible : public ViewFixture {
 protected:
  QAccessibleInterface* Face() { return QAccessible::queryAccessibleInterface(view.get()); }
  std::string Description() { return Face()->text(QAccessible::Description).toStdString(); }

  void SetDark(std::initializer_list<std::pair<int, int>> ranges) {
    state.beamStates.fill(0);
    for (auto [from, to] : ranges) {
      for (int number = from; number <= to; ++number)
        state.SetBeam(number - 1, state.beamStates, true);
    }
  }
  // One beam-array message as the device object shows it.
  void Frame() {
    UpdateDarkBeamsFor(state);
    view->DrawStatusBox();
    view->DrawBeamField();
    view->ShowMeasureText(0, state.measure1);
    view->ShowMeasureText(1, state.measure2);
  }
  static void UpdateDarkBeamsFor(DeviceState& s) {
    s.topDarkBeam = s.bottomDarkBeam = 0;
    for (int k = 0; k < s.beamCount; ++k) {
      if (!s.IsBeamSet(k, s.beamStates)) continue;
      if (s.bottomDarkBeam == 0) s.bottomDarkBeam = k + 1;
      s.topDarkBeam = k + 1;
    }
    s.measure1 = s.topDarkBeam;
    s.measure2 = s.bottomDarkBeam;
  }
};

TEST_F(ViewAccessible, IsANamedPictureThatTellsItIsOffLine) {
  QAccessibleInterface* face = Face();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Graphic);
  EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Light curtain");
  EXPECT_EQ(Description(), "Off line.");
  EXPECT_EQ(face->text(QAccessible::Value).toStdString(), "Off line");
  EXPECT_TRUE(view->focusPolicy() & Qt::TabFocus) << "a keyboard user reaches the view";
}

TEST(DarkBeamRanges, RunsOfDarkBeamsReadAsRanges) {
  struct Case {
    std::vector<std::pair<int, int>> dark;
    const char* text;
  };
  const Case cases[] = {
      {{}, ""},
      {{{5, 5}}, "5"},
      {{{12, 30}, {45, 45}}, "12\u201330, 45"},
      {{{1, 2}, {4, 4}, {230, 231}}, "1\u20132, 4, 230\u2013231"},
      {{{1, 231}}, "1\u2013231"},
  };
  for (const Case& c : cases) {
    DeviceState s;
    s.ApplyFamily(*FindFamily('c'));
    ASSERT_TRUE(s.SetBeamCount(231));
    for (auto [from, to] : c.dark) {
      for (int number = from; number <= to; ++number) s.SetBeam(number - 1, s.beamStates, true);
    }
    EXPECT_EQ(DarkBeamRanges(s).toStdString(), c.text);
  }
}

TEST_F(ViewAccessible, DescribesTheStateTheMeasuresAndTheDarkBeams) {
  SetModel('c', 231);
  GoLive();
  SetDark({{12, 30}, {45, 45}});
  Frame();
  platform.RunFor(10ms);
  EXPECT_EQ(Description(),
            "On line. Measure 1, Top Beam Dark: 45. Measure 2, Bottom Beam Dark: 12. "
            "Dark beams: 12\u201330, 45.");

  // Measures of a measure message are named by the record's selections.
  state.beamDataValid = false;
  state.sessionState = SessionState::Configuring;
  state.configRecord[2] = 8;  // Total Beams Dark
  state.configRecord[3] = 0;
  state.measure1 = 7;
  state.measure2 = 0;
  view->DrawStatusBox();
  platform.RunFor(2s);
  EXPECT_EQ(Description(), "Configuring. Measure 1, Total Beams Dark: 7. Measure 2: 0.");
  EXPECT_EQ(Face()->text(QAccessible::Value).toStdString(), "Configuring");

  state.sessionState = SessionState::OffLine;
  view->DrawStatusBox();
  platform.RunFor(2s);
  EXPECT_EQ(Description(), "Off line.");
}

TEST_F(ViewAccessible, TellsTheBeamUnderThePointer) {
  SetModel('c', 231);
  GoLive();
  SetDark({});
  Frame();
  const ViewRect& field = L().beamField;
  Move((field.left + field.right) / 2, field.bottom - 1);
  platform.RunFor(2s);
  EXPECT_NE(Description().find("Beam under the pointer: 1."), std::string::npos) << Description();
}

// A stream of 105 frames a second for five seconds: the view's description
// changes once a second at most, and tells the last frame once the stream settles.
TEST_F(ViewAccessible, AStreamIsAnnouncedOnceASecondAndItsEndOnSettling) {
  SetModel('c', 231);
  GoLive();
  std::vector<double> changesMs;
  QString told = view->Announcement();
  const auto look = [&] {
    if (view->Announcement() == told) return;
    told = view->Announcement();
    changesMs.push_back(platform.ElapsedMs());
  };
  constexpr int kFrames = 5 * 105;
  for (int i = 0; i < kFrames; ++i) {
    SetDark({{1 + i % 200, 10 + i % 200}});
    Frame();
    platform.RunUntil(platform.Now() + std::chrono::microseconds(1'000'000 / 105));
    look();
  }
  platform.RunFor(3s);
  look();
  ASSERT_GE(changesMs.size(), 5u);
  EXPECT_LE(changesMs.size(), 6u);
  for (std::size_t i = 1; i < changesMs.size(); ++i) {
    // Seen at the frames' steps, so within one frame of the pace.
    EXPECT_GE(changesMs[i] - changesMs[i - 1], AnnouncePacer::kIntervalMs - 1000.0 / 105) << i;
  }
  constexpr int kLast = (kFrames - 1) % 200;
  const std::string lastBeams =
      "Dark beams: " + std::to_string(1 + kLast) + "\u2013" + std::to_string(10 + kLast) + ".";
  EXPECT_NE(Description().find(lastBeams), std::string::npos) << Description();
}

// The pacer itself: a change after a quiet spell is told when its turn ends,
// several changes of one turn make one announcement, and an unchanged text none.
TEST(AnnouncePacer, TellsAChangeAfterAQuietSpellAtTheEndOfItsTurn) {
  VirtualTimePlatform platform;
  int value = 0;
  std::vector<double> toldMs;
  AnnouncePacer pacer(
      platform, [&] { return QString::number(value); },
      [&] { toldMs.push_back(platform.ElapsedMs()); });
  pacer.AnnounceNow();
  ASSERT_EQ(toldMs.size(), 1u);
  platform.RunFor(5s);
  value = 1;
  pacer.Changed();
  value = 2;
  pacer.Changed();
  EXPECT_EQ(pacer.Text().toStdString(), "0") << "not before the turn ends";
  platform.RunFor(1ms);
  ASSERT_EQ(toldMs.size(), 2u);
  EXPECT_EQ(toldMs[1], 5000.0);
  EXPECT_EQ(pacer.Text().toStdString(), "2");
  pacer.Changed();  // nothing new to tell
  platform.RunFor(3s);
  EXPECT_EQ(toldMs.size(), 2u);
}

}  // namespace
}  // namespace qx4
