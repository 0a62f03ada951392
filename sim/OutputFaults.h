// Spoils what the simulator sends on one connection, as the fault options ask:
// corrupt every Nth frame, cut the Nth frame in half, close after N bytes, fall
// silent or send garbage after N bytes.
#pragma once

#include "sim/FrameEncoding.h"

namespace qx4sim {

struct Options;

class OutputFaults {
 public:
  explicit OutputFaults(const Options& options);

  // The bytes to put on the wire for one message (a frame, or bare short-protocol bytes).
  // After it, Closing() tells whether the connection is to be closed.
  Bytes Apply(const Bytes& message, bool isFrame);
  bool Closing() const { return closing_; }

 private:
  int corruptEvery_;
  long long closeAfterBytes_;
  long long muteAfterBytes_;
  long long garbageAfterBytes_;
  int cutFrame_;
  long frames_ = 0;
  long long bytesSent_ = 0;
  bool closing_ = false;
};

}  // namespace qx4sim
