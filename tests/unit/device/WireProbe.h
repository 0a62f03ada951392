// Watches the wire in virtual time: every millisecond it drains the loopback
// peer and stamps each byte the device object wrote; a script may answer.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "LoopbackServer.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4::test {

struct WireByte {
  double ms;
  std::uint8_t byte;
};

class WireProbe : public TimerClient {
 public:
  // Ticks fall on whole milliseconds; call Offset before starting the device
  // object's timers so that they fall half-way between, and stamps are exact.
  WireProbe(VirtualTimePlatform& loop, LoopbackServer& wire) : platform(loop), peer(wire) {
    platform.StartTimer(this, 1, 1);
  }
  virtual ~WireProbe() { platform.StopTimers(this); }

  void Offset() { platform.RunUntil(platform.Now() + std::chrono::microseconds(500)); }

  void OnTimer(int) override {
    const double writtenAt = platform.ElapsedMs() - 0.5;
    for (std::uint8_t b : peer.Drain()) {
      log.push_back({writtenAt, b});
      if (onByte) onByte(writtenAt, b);
    }
    if (onTick) onTick(platform.ElapsedMs());
  }

  // Times of the bytes equal to `value`.
  std::vector<double> TimesOf(std::uint8_t value) const {
    std::vector<double> out;
    for (const WireByte& w : log) {
      if (w.byte == value) out.push_back(w.ms);
    }
    return out;
  }

  std::vector<WireByte> log;
  std::function<void(double, std::uint8_t)> onByte;
  std::function<void(double)> onTick;

 private:
  VirtualTimePlatform& platform;
  LoopbackServer& peer;
};

}  // namespace qx4::test
