// A simulated adapter for the tests: TCP on a free port of 127.0.0.1 only, no
// discovery, no web page, nothing printed.
#pragma once

#include "sim/Simulator.h"

namespace qx4::test {

inline qx4sim::Options SimOnLoopback(qx4sim::Options o = {}) {
  o.tcpPort = 0;
  o.bindAddress = "127.0.0.1";
  o.udpPort = 0;
  o.httpPort = 0;
  o.httpFallback = false;
  o.quiet = true;
  return o;
}

}  // namespace qx4::test
