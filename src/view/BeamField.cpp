#include "view/BeamField.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <span>

namespace qx4 {

namespace {

constexpr int kMarkerWidth = 36;

// Showing the unchanged rows between two changed beams this close costs less
// than a rectangle more in the area to show: the paint clips to each one.
constexpr int kJoinedRows = 16;

// Which marker row lies on each row of a dark beam's block, from its first row.
constexpr int kBlock2[] = {0, 1};
constexpr int kBlock7[] = {0, 1, 0, 0, 1, 0, 1};  // markers at y - 2, y, y + 1 and y + 3

// The marker rows of a dark beam's block, by the family's pitch.
std::span<const int> Block(int pitch) {
  if (pitch == static_cast<int>(std::size(kBlock7))) return kBlock7;
  return kBlock2;
}

}  // namespace

int BeamField::Device(int v) const {
  if (wholeRatio != 0) return v * wholeRatio;  // what rounding gives, without its cost
  return static_cast<int>(std::lround(v * ratio));
}

void BeamField::TakeBackground(const QImage& picture, const ViewRect& f, qreal r,
                               const QImage& marker) {
  field = f;
  ratio = r;
  wholeRatio = r == std::floor(r) ? static_cast<int>(r) : 0;
  const QRect pixels(QPoint(Device(f.left), Device(f.top)),
                     QPoint(Device(f.right) - 1, Device(f.bottom) - 1));
  background = picture.copy(pixels);

  const int xm = MarkerLeft();
  const int width = Device(xm + kMarkerWidth) - Device(xm);
  for (int row = 0; row < 2; ++row) {
    std::vector<QRgb>& out = markerRows[row];
    out.assign(static_cast<std::size_t>(std::max(0, width)), 0);
    if (marker.isNull() || row >= marker.height()) continue;
    for (int i = 0; i < width; ++i) {
      out[static_cast<std::size_t>(i)] =
          marker.pixel((2 * i + 1) * marker.width() / (2 * width), row);
    }
  }
}

int BeamField::MarkerLeft() const {
  return field.left + (field.Width() - kMarkerWidth) / 2;
}

BeamField::Columns BeamField::DeviceColumns(int left) const {
  return Columns{Device(left), Device(field.right)};
}

BeamField::Rows BeamField::BeamRows(const DeviceState& state, int b) const {
  const CurtainFamily& family = state.Family();
  const int y = field.top + family.viewBeamPitch * (state.beamCount - 1 - b);
  const int first = y - family.viewRowShift;
  return Rows{first, first + family.viewBeamPitch};
}

void BeamField::FillDeviceRows(Target t, int deviceTop, int deviceBottom, int left, int right,
                               QRgb colour) const {
  const int shift = Device(t.shownTop);
  const int limit = std::min(t.image.height(), Device(t.shownTop + t.rowLimit) - shift);
  const int top = std::max(deviceTop, Device(field.top)) - shift;
  const int bottom = std::min(deviceBottom, Device(field.bottom)) - shift;
  const int x0 = std::max({left, Device(field.left), 0});
  const int x1 = std::min({right, Device(field.right), t.image.width()});
  if (x1 <= x0) return;
  for (int y = std::max(top, 0); y < std::min(bottom, limit); ++y) {
    auto* line = reinterpret_cast<QRgb*>(t.image.scanLine(y));
    std::fill(line + x0, line + x1, colour);
  }
}

void BeamField::Restore(Target t, Rows rows, Columns c) const {
  const int shift = Device(t.shownTop);
  const int limit = std::min(t.image.height(), Device(t.shownTop + t.rowLimit) - shift);
  const int fieldTop = Device(field.top);
  const int top = std::max(Device(std::max(rows.top, field.top)) - shift, 0);
  const int bottom = std::min(Device(std::min(rows.bottom, field.bottom)) - shift, limit);
  const int fieldLeft = Device(field.left);
  const int x0 = std::max(fieldLeft, c.left);
  const int x1 = std::min({fieldLeft + background.width(), c.right, t.image.width()});
  if (fieldLeft < 0 || x1 <= x0) return;
  const auto bytes = static_cast<std::size_t>(x1 - x0) * sizeof(QRgb);
  for (int y = top; y < bottom; ++y) {
    const int source = y + shift - fieldTop;
    if (source < 0 || source >= background.height()) continue;
    std::memcpy(reinterpret_cast<QRgb*>(t.image.scanLine(y)) + x0,
                reinterpret_cast<const QRgb*>(background.constScanLine(source)) + (x0 - fieldLeft),
                bytes);
  }
}

void BeamField::CopyMarkerRow(Target t, int row, const std::vector<QRgb>& pixels) const {
  const int shift = Device(t.shownTop);
  const int limit = std::min(t.image.height(), Device(t.shownTop + t.rowLimit) - shift);
  const int top = std::max(Device(std::max(row, field.top)) - shift, 0);
  const int bottom = std::min(Device(std::min(row + 1, field.bottom)) - shift, limit);
  const int start = Device(MarkerLeft());
  const int x0 = std::max({start, Device(field.left), 0});
  const int x1 =
      std::min({start + static_cast<int>(pixels.size()), Device(field.right), t.image.width()});
  if (x1 <= x0) return;
  for (int y = top; y < bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(t.image.scanLine(y));
    std::copy(pixels.begin() + (x0 - start), pixels.begin() + (x1 - start), line + x0);
  }
}

void BeamField::DrawBeam(Target t, const DeviceState& state, int b, QRgb line, Columns c) const {
  const CurtainFamily& family = state.Family();
  const int y = field.top + family.viewBeamPitch * (state.beamCount - 1 - b);
  const bool dark = state.IsBeamSet(b, state.beamStates);
  const int lineEnd = dark ? MarkerLeft() : field.right;
  // One thickness for every line, whatever the rounding of its position.
  const int thickness = std::max(1, static_cast<int>(std::lround(ratio)));
  FillDeviceRows(t, Device(y), Device(y) + thickness, std::max(Device(field.left), c.left),
                 std::min(Device(lineEnd), c.right), line);
  if (!dark) return;
  const std::span<const int> block = Block(family.viewBeamPitch);
  for (std::size_t i = 0; i < block.size(); ++i) {
    CopyMarkerRow(t, y - family.viewRowShift + static_cast<int>(i), markerRows[block[i]]);
  }
}

void BeamField::DrawAll(Target t, const DeviceState& state, bool live, QRgb line) {
  if (!HasBackground()) return;
  const Columns all = DeviceColumns(field.left);
  Restore(t, {field.top, field.bottom}, all);
  if (live) {
    for (int b = 0; b < state.beamCount; ++b) DrawBeam(t, state, b, line, all);
  }
  drawn = state.beamStates;
  drawnLive = live;
}

int BeamField::ChangedLeft(bool live) const {
  // A beam that turns dark or light changes only from its marker to the field's
  // right edge (and a column before it, so that rounding to device pixels
  // leaves none behind); beams that appear or go change their whole rows.
  return live != drawnLive ? field.left : MarkerLeft() - 1;
}

template <typename Each>
void BeamField::ForEachChanged(const DeviceState& state, bool live, Each each) const {
  if (!HasBackground() || (!live && !drawnLive)) return;
  const bool all = live != drawnLive;
  for (int b = state.beamCount - 1; b >= 0; --b) {
    if (all || state.IsBeamSet(b, state.beamStates) != state.IsBeamSet(b, drawn)) each(b);
  }
}

void BeamField::DrawChanged(Target t, const DeviceState& state, bool live, QRgb line) {
  if (!HasBackground() || (!live && !drawnLive)) return;
  const Columns columns = DeviceColumns(ChangedLeft(live));
  ForEachChanged(state, live, [&](int b) {
    Restore(t, BeamRows(state, b), columns);
    if (live) DrawBeam(t, state, b, line, columns);
  });
  drawn = state.beamStates;
  drawnLive = live;
}

QRegion BeamField::ChangedRows(Target t, const DeviceState& state, bool live) const {
  QRegion changed;
  const int left = ChangedLeft(live);
  // Changed beams up to kJoinedRows apart become one rectangle, a row wider
  // each way so that rounding to device pixels cannot leave a row behind.
  Rows run{0, 0};
  const auto flush = [&] {
    if (run.bottom <= run.top) return;
    const QRect rows(left, run.top - t.shownTop - 1, field.right - left, run.bottom - run.top + 2);
    changed += rows.intersected(QRect(0, 0, field.right, t.rowLimit));
  };
  ForEachChanged(state, live, [&](int b) {
    const Rows rows = BeamRows(state, b);
    if (rows.top <= run.bottom + kJoinedRows && run.bottom > run.top) {
      run.bottom = std::max(run.bottom, rows.bottom);
    } else {
      flush();
      run = rows;
    }
  });
  flush();
  return changed;
}

}  // namespace qx4
