#include "view/LiveRecorder.h"

#include <algorithm>
#include <charconv>

namespace qx4 {

namespace {

void AppendNumber(QByteArray& line, long long value) {
  // The longest value, 19 digits and a sign, fits.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  line.append(digits, end - digits);
}

}  // namespace

bool LiveRecorder::Start(const QString& path, int beams) {
  Stop();
  file.setFileName(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  columns = std::max(beams, 0);
  QByteArray header("time_ms");
  for (int k = 1; k <= columns; ++k) {
    header.append(",beam");
    AppendNumber(header, k);
  }
  header.append(",measure1,measure2\n");
  failed = file.write(header) < 0;
  clock.start();
  return true;
}

bool LiveRecorder::Stop() {
  if (!file.isOpen()) return true;
  // The flush stands first so that it runs even after an earlier failure.
  failed = !file.flush() || failed;
  file.close();
  return !failed;
}

void LiveRecorder::Record(const DeviceState& state) {
  if (!file.isOpen()) return;
  line.clear();
  AppendNumber(line, clock.elapsed());
  // A measure message carries no beams: their fields stay empty rather than repeat stale ones,
  // as do the columns of beams that a curtain identified since the start does not have.
  for (int k = 0; k < columns; ++k) {
    line.append(',');
    if (state.beamDataValid && k < state.beamCount)
      line.append(state.IsBeamSet(k, state.beamStates) ? '1' : '0');
  }
  line.append(',');
  AppendNumber(line, state.measure1);
  line.append(',');
  AppendNumber(line, state.measure2);
  line.append('\n');
  if (file.write(line) < 0) failed = true;
}

}  // namespace qx4
