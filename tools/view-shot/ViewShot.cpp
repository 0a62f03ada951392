// Renders the curtain view of a 231-beam and a 102-beam curtain with an object
// in the beams, and writes them as view-231.png and view-102.png into OUTDIR.
//   qx4view-shot [--size WxH] [--scroll PIXELS] [--ratio R] OUTDIR
// The size is the view's in logical pixels (560x840 by default), the scroll
// position is clamped to the view's range, and R is the device pixel ratio
// (1 by default; the picture is then R times as many pixels each way).
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "device/CVirtualQX4.h"
#include "platform/VirtualTimePlatform.h"
#include "view/ViewFonts.h"
#include "view/VirtualQX4Ctrl.h"

namespace {

struct Scene {
  const char* file;
  char family;  // identification letter
  int beamCount;
  int objectLow, objectHigh;    // dark beams, 0-based, inclusive
  int sectionLow, sectionHigh;  // one TEACH-IN section
  int pointerBeam;              // beam under the pointer, 0-based
};

struct Options {
  int width = 560;
  int height = 840;
  int scroll = 0;
  std::string ratio = "1";
  const char* outDir = nullptr;
};

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--size") == 0 && hasValue) {
      if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 ||
          o.height <= 0) {
        return std::nullopt;
      }
    } else if (std::strcmp(argv[i], "--scroll") == 0 && hasValue) {
      o.scroll = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--ratio") == 0 && hasValue) {
      o.ratio = argv[++i];
      if (std::atof(o.ratio.c_str()) <= 0) return std::nullopt;
    } else if (argv[i][0] != '-' && o.outDir == nullptr) {
      o.outDir = argv[i];
    } else {
      return std::nullopt;
    }
  }
  if (o.outDir == nullptr) return std::nullopt;
  return o;
}

// The curtain comes on line as a connection brings it: its identification
// reply, one beam array with the object in it, and the measures it sends.
bool Stage(qx4::CVirtualQX4& device, const Scene& scene) {
  const auto letter = static_cast<std::uint8_t>(scene.family);
  const qx4::CurtainFamily& family = *qx4::FindFamily(letter);
  // The reply: the beam count (two bytes when it needs them), the dip switches,
  // the record, and for the families that name it the beams per segment.
  std::vector<std::uint8_t> reply;
  const auto count = static_cast<std::uint16_t>(scene.beamCount);
  reply.push_back(static_cast<std::uint8_t>(count & 0xFF));
  if (count > 0xFF) reply.push_back(static_cast<std::uint8_t>(count >> 8));
  reply.push_back(0);  // dip switches
  reply.insert(reply.end(), qx4::kConfigRecordSize, 0);
  if (family.replyNamesSegment) reply.push_back(static_cast<std::uint8_t>(family.beamsPerSegment));

  // The beams in the curtain's own layout, from a model like the one the reply gives.
  qx4::DeviceState model;
  model.ApplyFamily(family);
  if (!model.SetBeamCount(scene.beamCount)) return false;
  for (int k = scene.objectLow; k <= scene.objectHigh; ++k)
    model.SetBeam(k, model.beamStates, true);
  std::vector<std::uint8_t> beams(model.beamStates.begin(),
                                  model.beamStates.begin() + model.BeamBytes());
  beams.push_back(0);  // the state byte

  const auto message = [](std::uint8_t kind, const std::vector<std::uint8_t>& payload) {
    qx4::LinkMessage m;
    m.letter = kind;
    m.length = static_cast<std::int32_t>(payload.size());
    std::copy(payload.begin(), payload.end(), m.payload.begin());
    return m;
  };
  device.HandleMessage(message(letter, reply));
  device.HandleMessage(message('A', beams));
  device.ShowMeasures(scene.objectHigh - scene.objectLow + 1, scene.objectHigh + 1);
  const qx4::DeviceState& state = device.State();
  return state.sessionState == qx4::SessionState::OnLine && state.beamDataValid &&
         state.beamCount == scene.beamCount;
}

bool Shoot(const Scene& scene, const Options& o, const QDir& out) {
  // A device that never connects, brought on line by the messages a connection would bring.
  qx4::VirtualTimePlatform platform;
  qx4::CVirtualQX4 device(platform);
  if (!Stage(device, scene)) return false;
  const qx4::DeviceState& state = device.State();

  qx4::VirtualQX4Ctrl view(device);
  view.resize(o.width, o.height);
  view.show();
  view.MarkSections(scene.sectionHigh, scene.sectionLow, false, false);
  // The scroll area decides on its scroll bar in its layout pass: let it run first.
  QCoreApplication::processEvents();
  view.verticalScrollBar()->setValue(o.scroll);
  view.PaintView();

  // Hover over a beam so the readout shows its number, as a user would see it.
  const qx4::ViewLayout& l = view.Layout();
  const int rowsPerBeam = state.Family().viewBeamPitch;
  const QPointF at(l.beamField.left + l.beamField.Width() / 3,
                   l.beamField.bottom - 1 - rowsPerBeam * scene.pointerBeam - view.ScrollOffset());
  QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view.viewport(), &move);
  QCoreApplication::processEvents();

  return view.grab().save(out.filePath(QString::fromLatin1(scene.file)));
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: qx4view-shot [--size WxH] [--scroll PIXELS] [--ratio R] OUTDIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(options->ratio));
  QApplication app(argc, argv);
  qx4::ViewFonts::RegisterApplicationFonts();
  const QDir out(QString::fromLocal8Bit(options->outDir));

  const Scene scenes[] = {
      {"view-231.png", 'c', 231, 96, 139, 60, 80, 40},
      {"view-102.png", 'q', 102, 38, 57, 12, 20, 80},
  };
  for (const Scene& s : scenes) {
    if (!Shoot(s, *options, out)) {
      std::fprintf(stderr, "qx4view-shot: cannot write %s\n", s.file);
      return 1;
    }
  }
  return 0;
}
