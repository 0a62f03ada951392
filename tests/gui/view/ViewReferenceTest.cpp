// Fixed scenes of the curtain view, taken from the window system's copy of the
// window and compared pixel by pixel with the reviewed pictures in reference/.
// CTest runs them at device pixel ratio 1 and 2. After a deliberate change of
// the drawing:
//   QX4_UPDATE_VIEW_REFERENCES=1 ctest --preset default -R ViewReference
// rewrites the references; every mismatch (also when updating) leaves the new
// picture and a difference picture (changed pixels red on a faded copy) in
// build/default/tests/gui/view/reference-diff/ for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QScrollBar>
#include <string>

#include "ViewFixture.h"

namespace qx4 {
namespace {

struct Scene {
  const char* name;
  char family;  // identification letter
  int beamCount;
  SessionState session;
  bool beamData;
  int darkLow, darkHigh;  // dark beams, 0-based inclusive; low > high: none
  std::initializer_list<std::pair<int, int>> bands;  // TEACH-IN sections, 0-based inclusive
  int measure1, measure2;
  // Pointer: 0 none, 1 over the beam field, 2 over the TEACH-IN column; at beam `pointerBeam`.
  int pointerOver, pointerBeam;
  int width, height, scroll;
  bool lowColour;
};

// clang-format off
const Scene kScenes[] = {
    {"offline_231", 'c', 231, SessionState::OffLine, false, 1, 0, {}, 0, 0, 0, 0,
     600, 900, 0, false},
    {"online_231_object", 'c', 231, SessionState::OnLine, true, 96, 139, {{60, 80}}, 44, 140, 1, 120,
     600, 900, 0, false},
    {"online_102_object", 'q', 102, SessionState::OnLine, true, 38, 57, {{0, 0}, {12, 20}}, 1234, 58, 1, 40,
     600, 900, 0, false},
    {"configuring_105_span_231", 'c', 105, SessionState::Configuring, false, 1, 0, {{10, 20}, {150, 160}}, 7, 0, 2, 155,
     600, 900, 0, false},
    {"online_336_scrolled", 'c', 336, SessionState::OnLine, true, 0, 335, {{0, 335}}, 336, 336, 2, 150,
     560, 600, 40, false},
    {"online_231_low_colour", 'c', 231, SessionState::OnLine, true, 0, 9, {}, 10, 10, 0, 0,
     600, 900, 0, true},
};
// clang-format on

class ViewReference : public ViewFixture, public testing::WithParamInterface<Scene> {
 protected:
  void SetUp() override {}

  void Show(const Scene& s) {
    MakeView(s.width, s.height);
    view->SetLowColourDisplay(s.lowColour);
    state.ApplyFamily(*FindFamily(static_cast<std::uint8_t>(s.family)));
    ASSERT_TRUE(state.SetBeamCount(s.beamCount));
    view->OnBeamCountChanged();
    state.sessionState = s.session;
    state.streaming = s.session == SessionState::OnLine;
    state.beamDataValid = s.beamData;
    for (int k = s.darkLow; k <= s.darkHigh; ++k) state.SetBeam(k, state.beamStates, true);
    for (const auto& [lo, hi] : s.bands) view->MarkSections(hi, lo, false, false);
    state.measure1 = s.measure1;
    state.measure2 = s.measure2;
    view->verticalScrollBar()->setValue(s.scroll);
    view->PaintView();
    if (s.pointerOver != 0) {
      const int pitch = state.Family().viewBeamPitch;
      const ViewRect& r = s.pointerOver == 1 ? L().beamField : L().teachInColumn;
      Move(r.left + 20, r.bottom - 1 - pitch * s.pointerBeam - view->ScrollOffset());
    }
  }

  static QString ReferencePath(const std::string& name) {
    return QStringLiteral(QX4_VIEW_REFERENCES "/") + QString::fromStdString(name) +
           QStringLiteral(".png");
  }

  // Changed pixels in red over a faded copy of the reference.
  static QImage Difference(const QImage& expected, const QImage& actual) {
    QImage diff(actual.size(), QImage::Format_RGB32);
    for (int y = 0; y < diff.height(); ++y) {
      for (int x = 0; x < diff.width(); ++x) {
        const bool inside = x < expected.width() && y < expected.height();
        const QRgb a = actual.pixel(x, y);
        if (inside && expected.pixel(x, y) == a) {
          const int g = 192 + qGray(a) / 4;
          diff.setPixel(x, y, qRgb(g, g, g));
        } else {
          diff.setPixel(x, y, qRgb(255, 0, 0));
        }
      }
    }
    return diff;
  }
};

TEST_P(ViewReference, MatchesTheReviewedPicture) {
  const Scene& scene = GetParam();
  Show(scene);
  const QImage shown = Shown();
  const qreal ratio = view->devicePixelRatioF();
  ASSERT_EQ(shown.size(), view->viewport()->size() * ratio);  // device pixels, not scaled
  const std::string name = std::string(scene.name) + "@" + std::to_string(qRound(ratio)) + "x";

  const QImage expected = QImage(ReferencePath(name)).convertToFormat(QImage::Format_RGB32);
  const bool update = qEnvironmentVariableIsSet("QX4_UPDATE_VIEW_REFERENCES");
  if (expected == shown) return;

  const QDir out(QStringLiteral("reference-diff"));
  out.mkpath(QStringLiteral("."));
  shown.save(out.filePath(QString::fromStdString(name + ".actual.png")));
  if (!expected.isNull()) {
    Difference(expected, shown).save(out.filePath(QString::fromStdString(name + ".diff.png")));
  }
  if (update) {
    ASSERT_TRUE(shown.save(ReferencePath(name))) << name;
    return;
  }
  ADD_FAILURE() << name << " differs from " << ReferencePath(name).toStdString()
                << "; new picture and difference in " << out.absolutePath().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scenes, ViewReference, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<Scene>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace qx4
