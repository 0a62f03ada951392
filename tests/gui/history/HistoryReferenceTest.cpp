// The scan history window over a fixed script of arrays, as the screen holds
// it, compared pixel by pixel with the reviewed pictures in reference/. CTest
// runs it at device pixel ratio 1 and 2. After a deliberate change:
//   QX4_UPDATE_HISTORY_REFERENCES=1 ctest --preset default -R HistoryReference
// rewrites them; a mismatch leaves the new picture in reference-diff/ of the
// build folder.
#include <gtest/gtest.h>

#include <QDir>
#include <string>

#include "HistoryFixture.h"
#include "ViewFixture.h"

namespace qx4 {
namespace {

class HistoryReference : public HistoryFixture {
 protected:
  // A band of beams moving up and down, gaps between its passes, and one
  // beam that flickers while nothing passes.
  void PlayScene() {
    constexpr int kArrays = 420;
    constexpr int kBand = 28;
    constexpr int kFlickerBeam = 199;
    for (int i = 0; i < kArrays; ++i) {
      const int phase = i % 140;
      if (phase >= 110) {
        const bool flicker = i % 7 == 0;
        Array(flicker ? kFlickerBeam : 1, flicker ? kFlickerBeam : 0);
        continue;
      }
      const int up = phase < 55 ? phase : 110 - phase;
      const int bottom = up * (231 - kBand) / 55;
      Array(bottom, bottom + kBand - 1);
    }
  }

  static QString ReferencePath(const std::string& name) {
    return QStringLiteral(QX4_HISTORY_REFERENCES "/") + QString::fromStdString(name) +
           QStringLiteral(".png");
  }

  void Compare(const std::string& scene) {
    // The whole window as the screen holds it, in device pixels.
    const QImage shown = ShownOnScreen(*window);
    const qreal ratio = window->devicePixelRatioF();
    const std::string name = scene + "@" + std::to_string(qRound(ratio)) + "x";
    const QImage expected = QImage(ReferencePath(name)).convertToFormat(QImage::Format_RGB32);
    if (expected == shown) return;
    const QDir out(QStringLiteral("reference-diff"));
    out.mkpath(QStringLiteral("."));
    shown.save(out.filePath(QString::fromStdString(name + ".actual.png")));
    if (qEnvironmentVariableIsSet("QX4_UPDATE_HISTORY_REFERENCES")) {
      ASSERT_TRUE(shown.save(ReferencePath(name))) << name;
      return;
    }
    ADD_FAILURE() << name << " differs from " << ReferencePath(name).toStdString()
                  << "; the new picture is in " << out.absolutePath().toStdString();
  }
};

TEST_F(HistoryReference, MovingBandWithFlicker) {
  Identify(11);
  PlayScene();
  MakeWindow(640, 600);
  Compare("moving_band");
}

TEST_F(HistoryReference, ZoomedInAndPaused) {
  Identify(11);
  PlayScene();
  MakeWindow(640, 600);
  window->Zoom(2);
  window->SetPaused(true);
  Arrays(30, 100, 140);  // held back by the pause
  window->Refresh();
  Compare("zoomed_paused");
}

}  // namespace
}  // namespace qx4
