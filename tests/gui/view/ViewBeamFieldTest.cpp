// The beam field at device pixel ratios with and without a fraction: every
// line one thickness, and a live refresh of only the changed beams leaving
// exactly the pixels of a full paint.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <vector>

#include "device/DeviceState.h"
#include "view/CurtainRenderer.h"
#include "view/ViewColours.h"

namespace qx4 {
namespace {

// Paints the beam fields of two curtain models into images at four device pixel ratios and checks
// the pixels. Prepare gives a state live beam data, a Field joins a renderer, its layout and an
// image to that state, and ForEachModelAndRatio paints it in full before the check runs. One test
// measures line thickness down a pixel column; the other refreshes the same image after each
// change of state and compares it with a new Field painted in full.
constexpr qreal kRatios[] = {1.0, 1.25, 1.5, 2.0};

struct Model {
  char family;
  int beamCount;
};
constexpr Model kModels[] = {{'c', 231}, {'q', 102}};

// Halves round away from zero: 10 at ratio 1.25 is 12.5 and becomes 13.
int Device(int v, qreal ratio) {
  return static_cast<int>(std::lround(v * ratio));
}

class Field {
 public:
  Field(DeviceState& s, qreal ratio) : renderer(s, 96) {
    // The ratio must be set before the layout is computed, since the layout's input comes from the
    // renderer.
    renderer.SetDevicePixelRatio(ratio);
    layout = ViewLayout::Compute(renderer.LayoutInput(600, 900));
    surface = QImage(Device(600, ratio), Device(900, ratio), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::black);
  }
  // A failed ASSERT leaves just this function, which must return void for it; the caller goes on.
  void PaintAll() { ASSERT_TRUE(renderer.PaintDrawing(surface, layout, 0)); }
  void Refresh() { renderer.DrawBeamField(surface, layout, 0); }
  QImage FieldPixels() const {
    const qreal r = surface.devicePixelRatio();
    const ViewRect& f = layout.beamField;
    // A QRect made from two points includes the second one, hence the - 1 on the right and bottom
    // edges.
    return surface.copy(QRect(QPoint(Device(f.left, r), Device(f.top, r)),
                              QPoint(Device(f.right, r) - 1, Device(f.bottom, r) - 1)));
  }

  CurtainRenderer renderer;
  ViewLayout layout;
  QImage surface;
};

void Prepare(DeviceState& state, const Model& m) {
  state.ApplyFamily(*FindFamily(static_cast<std::uint8_t>(m.family)));
  ASSERT_TRUE(state.SetBeamCount(m.beamCount));
  state.sessionState = SessionState::OnLine;
  state.streaming = true;
  state.beamDataValid = true;
}

// Runs `check` on a live curtain of each family, painted at each ratio.
void ForEachModelAndRatio(
    const std::function<void(const Model&, qreal, DeviceState&, Field&)>& check) {
  for (const Model& m : kModels) {
    for (qreal ratio : kRatios) {
      // Declared before the field, whose renderer goes on reading it, and made anew for each ratio
      // so that changes from one pass don't reach the next.
      DeviceState state;
      Prepare(state, m);
      Field field(state, ratio);
      field.PaintAll();
      check(m, ratio, state, field);
    }
  }
}

TEST(ViewBeamField, EveryLineHasOneThicknessOnTheDeviceGrid) {
  ForEachModelAndRatio([](const Model& m, qreal ratio, DeviceState&, Field& field) {
    const QImage pixels = field.FieldPixels();
    const QRgb line = ViewColours::BeamLine | 0xFF000000u;
    std::vector<int> runs;
    // One step past the last row closes a run that touches the bottom edge; the height test comes
    // first so that no pixel outside the image is read.
    for (int y = 0, run = 0; y <= pixels.height(); ++y) {
      if (y < pixels.height() && pixels.pixel(Device(10, ratio), y) == line) {
        ++run;
      } else if (run > 0) {
        runs.push_back(run);
        run = 0;
      }
    }
    const auto label = testing::Message() << m.beamCount << " beams at ratio " << ratio;
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(m.beamCount)) << label;
    // Ratios 1.0 and 1.25 give one pixel, 1.5 and 2.0 give two.
    const int thickness = std::max(1, static_cast<int>(std::lround(ratio)));
    for (int r : runs) ASSERT_EQ(r, thickness) << label;
  });
}

TEST(ViewBeamField, RefreshOfTheChangedBeamsEqualsAFullPaint) {
  // Each step changes the state the way a stream of frames would.
  const auto object = [](int lo, int hi) {
    // The ends are captured by value because the returned step runs long after this call's
    // parameters are gone.
    return [lo, hi](DeviceState& s) {
      s.beamStates.fill(0);
      for (int k = lo; k <= hi; ++k) s.SetBeam(k, s.beamStates, true);
    };
  };
  // The order counts, as each refresh draws over the image left by the step before. Going from
  // 10-30 to 12-33 turns beams 10 and 11 off and 31 to 33 on, while the rest stay. Index 101 is
  // the last beam of the smaller model.
  const std::vector<std::function<void(DeviceState&)>> steps = {
      object(10, 30),
      object(12, 33),
      object(0, 0),
      [](DeviceState& s) { s.beamStates.fill(0xFF); },
      [](DeviceState& s) { s.beamDataValid = false; },  // a measure message: no beams
      [](DeviceState& s) { s.beamDataValid = true; },
      object(40, 101),
      [](DeviceState& s) { s.sessionState = SessionState::OffLine; },
  };
  ForEachModelAndRatio([&steps](const Model& m, qreal ratio, DeviceState& state, Field& live) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      steps[i](state);
      live.Refresh();
      Field full(state, ratio);
      full.PaintAll();
      ASSERT_EQ(live.FieldPixels(), full.FieldPixels())
          << m.beamCount << " beams at ratio " << ratio << ", step " << i;
    }
  });
}

}  // namespace
}  // namespace qx4
