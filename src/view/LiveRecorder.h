// Appends one CSV line per live message the device handled: milliseconds since
// the recording started, each beam in a column of its own from beam 1 up (1
// dark), measure 1, measure 2.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include "device/DeviceState.h"

namespace qx4 {

class LiveRecorder {
 public:
  // Creates or truncates `path` and writes the header line, with a column for
  // each of `beams` beams (the curtain's when it starts); false if it cannot.
  bool Start(const QString& path, int beams);
  // Closes the file; false if a write failed since Start.
  bool Stop();
  bool IsRecording() const { return file.isOpen(); }
  void Record(const DeviceState& state);

 private:
  // QFile buffers: a line costs a copy into its buffer, not a write to the disk.
  QFile file;
  QElapsedTimer clock;
  QByteArray line;  // reused, so a line allocates nothing once it has grown
  int columns = 0;  // beam columns of the header
  bool failed = false;
};

}  // namespace qx4
