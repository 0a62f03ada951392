// Every setting of the simulator, as given on its command line.
#pragma once

#include <cstdint>
#include <string>

#include "sim/Curtain.h"
#include "sim/Scene.h"

namespace qx4sim {

inline constexpr int kAnyPort = -1;  // for udpPort and httpPort: any free port

struct Options {
  // Transport.
  std::uint16_t tcpPort = 36910;  // 0: any free port (TcpPort() tells which)
  std::string bindAddress;        // empty: all addresses
  // Beside the host program, which holds 30303 on the same machine; a real
  // adapter's 30303 when given.
  int udpPort = 30304;            // 0: off
  int httpPort = 80;              // 0: off
  bool httpFallback = true;       // port 80 taken or not allowed: try 8080, then any free port

  // Curtain.
  char family = 'c';
  int segments = 11;
  int countBytes = 0;  // 1 or 2; 0: one byte while the count fits in it, else two
  std::uint8_t dipSwitches = kDipRemote;
  RecordBytes record{1, 3, 1, 0, 0, 0, 100};
  TeachInBytes teachIn{};
  std::string text = "QX4 SIM";
  SceneKind scene = SceneKind::Moving;
  double rate = 0;  // messages per second; 0: one per scan cycle of the curtain

  // Faults.
  bool silent = false;              // accept and read, never send anything
  std::string dropLetters;          // command letters whose replies are not sent ('F': ESC 'F')
  int dropFirst = 0;                // > 0: only the first N replies to each of them are dropped
  int delayMs = 0;                  // replies go out this much later
  int corruptEvery = 0;             // every Nth frame sent gets a wrong checksum
  long long closeAfterBytes = 0;    // close the connection once N bytes were sent on it
  long long muteAfterBytes = 0;     // send nothing more once N bytes were sent; stay connected
  long long garbageAfterBytes = 0;  // once N bytes were sent, send bytes that frame nothing
  int cutFrame = 0;                 // send only the first half of the Nth frame, then close
  bool noPause = false;             // keep streaming while the host sends wake-up bytes
  // How long wake-up bytes pause live data: long enough for a host to see its 100 ms pause
  // after at least three wake-up bytes 26 to 56 ms apart, and to send its frame one interval
  // later.
  int wakePauseMs = 500;
  bool refuse = false;   // close every connection as soon as it is accepted
  int holdClosedMs = 0;  // after the host hangs up, connections are refused this long

  // Observability and run time.
  std::string logFile;
  std::string sendLogFile;  // time of every data message sent
  bool keepSent = false;    // keep the data messages sent, for SentDataMessages (in-process only)
  double seconds = 0;       // the executable stops after this long; 0: when interrupted
  int adapters = 1;         // the executable serves this many, on consecutive TCP ports
  bool quiet = false;
  bool help = false;
  bool version = false;
};

bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
std::string Usage();

}  // namespace qx4sim
