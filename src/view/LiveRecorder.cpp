/*
 * Writes a recording as CSV: Start opens the file and sets the clock to zero, Record adds a line,
 * Stop closes. A failed write does not end the recording; it is remembered until Stop reports it.
 */
#include "view/LiveRecorder.h"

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

bool LiveRecorder::Start(const QString& path) {
  Stop();
  file.setFileName(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  failed = file.write("time_ms,beams,measure1,measure2\n") < 0;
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
  line.append(',');
  // A measure message carries no beams: the field stays empty rather than repeat stale ones.
  if (state.beamDataValid) {
    for (int k = 0; k < state.beamCount; ++k)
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
