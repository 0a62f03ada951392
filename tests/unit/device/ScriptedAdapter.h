// An adapter for sequence tests in virtual time: accepts the device object's
// connections on loopback, reads its frames off the wire every millisecond and
// answers each at once by feeding the reply to the link, unless told to drop it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "device/CVirtualQX4.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4::test {

using Bytes = std::vector<std::uint8_t>;

class ScriptedAdapter : public TimerClient {
 public:
  ScriptedAdapter(VirtualTimePlatform& loop, CVirtualQX4& device) : platform(loop), core(device) {
    platform.StartTimer(this, 1, 1);
  }
  ~ScriptedAdapter() override { platform.StopTimers(this); }

  void OnTimer(int) override {
    if (server.AcceptPending()) pending.clear();
    for (std::uint8_t b : server.Drain()) Take(b);
  }

  std::string PortText() const { return server.PortText(); }

  std::string drop;  // command letters left unanswered
  // 105 beams, remote mode, 57600 baud, measure 2 a single value, nothing sent by itself.
  Bytes identification{105, 0x80, 0, 3, 2, 0, 0, 0, 100};
  Bytes record{0, 3, 2, 0, 0, 0, 100};
  Bytes mask = Bytes(33, 0);
  std::string letters;  // every frame received, by letter
  std::function<void(char)> onFrame;

 private:
  void Take(std::uint8_t b) {
    if (pending.empty() && b != 0x02) return;  // wake-up bytes
    pending.push_back(b);
    if (pending.size() < 2 || pending.size() < std::size_t{pending[1]} + 4u) return;
    const char letter = static_cast<char>(pending[2]);
    Bytes data;
    for (std::size_t i = 3; i + 2 < pending.size(); ++i) data.push_back(pending[i]);
    pending.clear();
    letters.push_back(letter);
    if (onFrame) onFrame(letter);
    if (drop.find(letter) != std::string::npos) return;
    Reply(letter, data);
  }

  // As Frame() builds it, with the room reserved first, which keeps g++'s
  // array-bounds check quiet at -O2.
  static Bytes Encode(char letter, const Bytes& data = {}) {
    Bytes out;
    out.reserve(data.size() + 5);
    out.push_back(0x02);
    out.push_back(static_cast<std::uint8_t>(data.size() + 1));
    out.push_back(static_cast<std::uint8_t>(letter));
    unsigned sum = out[1] + out[2];
    for (std::uint8_t b : data) {
      out.push_back(b);
      sum += b;
    }
    out.push_back(0x03);
    out.push_back(static_cast<std::uint8_t>(~sum));
    return out;
  }

  void Reply(char letter, const Bytes& data) {
    Bytes reply;
    switch (letter) {
      case 'C':
        reply = Encode('c', identification);
        break;
      case 'I':
        reply = Encode('i', mask);
        break;
      case 'G':
        reply = Encode('g', record);
        break;
      case 'H':
        record = data;
        reply = Encode('h');
        break;
      case 'J':
        mask = data;
        reply = Encode('j');
        break;
      default:  // 'D' and 'E'
        reply = Encode(static_cast<char>(letter + ('a' - 'A')));
        break;
    }
    core.Link().OnBytesReceived(reply.data(), static_cast<int>(reply.size()));
  }

  VirtualTimePlatform& platform;
  CVirtualQX4& core;
  LoopbackServer server;
  Bytes pending;
};

}  // namespace qx4::test
