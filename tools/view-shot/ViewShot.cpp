// Renders the curtain view of a 231-beam and a 102-beam curtain with an object
// in the beams, and writes them as view-231.png and view-102.png into OUTDIR.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <cstdio>

#include "device/DeviceState.h"
#include "view/ViewFonts.h"
#include "view/VirtualQX4Ctrl.h"

namespace {

struct Scene {
  const char* file;
  int beamsPerSegment;
  int maxSegments;
  int beamCount;
  int objectLow, objectHigh;    // dark beams, 0-based, inclusive
  int sectionLow, sectionHigh;  // one TEACH-IN section
  int pointerBeam;              // beam under the pointer, 0-based
};

bool Shoot(const Scene& scene, const QDir& out) {
  qx4::DeviceState state;
  state.beamsPerSegment = scene.beamsPerSegment;
  state.maxSegments = scene.maxSegments;
  state.spanBeams = 11 * scene.beamsPerSegment;
  if (!state.SetBeamCount(scene.beamCount)) return false;
  state.sessionState = qx4::SessionState::OnLine;
  state.streaming = true;
  state.beamDataValid = true;
  for (int k = scene.objectLow; k <= scene.objectHigh; ++k)
    state.SetBeam(k, state.beamStates, true);
  state.measure1 = scene.objectHigh - scene.objectLow + 1;
  state.measure2 = scene.objectHigh + 1;

  qx4::VirtualQX4Ctrl view(state);
  view.resize(560, 840);
  view.show();
  view.MarkSections(scene.sectionHigh, scene.sectionLow, false, false);
  view.PaintView();

  // Hover over a beam so the readout shows its number, as a user would see it.
  const qx4::ViewLayout& l = view.Layout();
  const int rowsPerBeam = scene.beamsPerSegment == 6 ? 7 : 2;
  const QPointF at(l.beamField.left + l.beamField.Width() / 3,
                   l.beamField.bottom - 1 - rowsPerBeam * scene.pointerBeam - view.ScrollOffset());
  QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view.viewport(), &move);

  return view.grab().save(out.filePath(QString::fromLatin1(scene.file)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: qx4view-shot OUTDIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qx4::ViewFonts::RegisterApplicationFonts();
  const QDir out(QString::fromLocal8Bit(argv[1]));

  const Scene scenes[] = {
      {"view-231.png", 21, 16, 231, 96, 139, 60, 80, 40},
      {"view-102.png", 6, 17, 102, 38, 57, 12, 20, 80},
  };
  for (const Scene& s : scenes) {
    if (!Shoot(s, out)) {
      std::fprintf(stderr, "qx4view-shot: cannot write %s\n", s.file);
      return 1;
    }
  }
  return 0;
}
