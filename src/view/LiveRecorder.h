// Appends one CSV line per live message the device handled: milliseconds since
// the recording started, the beam states from beam 1 up, measure 1, measure 2.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include "device/DeviceState.h"

namespace qx4 {

class LiveRecorder {
 public:
  // Creates or truncates `path` and writes the header line; false if it cannot.
  bool Start(const QString& path);
  // Closes the file; false if a write failed since Start.
  bool Stop();
  bool IsRecording() const { return file.isOpen(); }
  void Record(const DeviceState& state);

 private:
  // QFile buffers: a line costs a copy into its buffer, not a write to the disk.
  QFile file;
  QElapsedTimer clock;
  QByteArray line;  // reused, so a line allocates nothing once it has grown
  bool failed = false;
};

}  // namespace qx4
