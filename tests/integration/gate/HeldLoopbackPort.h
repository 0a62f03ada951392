// A loopback TCP port kept for a server the test starts, and perhaps starts again
// on it: bound but never listening, so that the system hands it to no other socket
// (a server of a test beside this one, or a client's own end) while the server is
// down. A server that sets SO_REUSEADDR, as mosquitto, qx4gate and qx4sim do, can
// still listen on it.
#pragma once

namespace qx4::test {

class HeldLoopbackPort {
 public:
  HeldLoopbackPort();
  ~HeldLoopbackPort();
  HeldLoopbackPort(const HeldLoopbackPort&) = delete;
  HeldLoopbackPort& operator=(const HeldLoopbackPort&) = delete;

  int Number() const { return number; }

 private:
  int fd = -1;
  int number = 0;
};

}  // namespace qx4::test
