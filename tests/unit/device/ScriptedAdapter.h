// An adapter for sequence tests in virtual time: accepts the device object's
// connections on loopback, reads its frames off the wire every millisecond and
// answers each at once by feeding the reply to the link, unless told to drop it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Frames.h"
#include "LoopbackServer.h"
#include "device/CVirtualQX4.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4::test {

class ScriptedAdapter : public TimerClient {
 public:
  ScriptedAdapter(VirtualTimePlatform& loop, CVirtualQX4& device) : platform(loop), core(device) {
    platform.StartTimer(this, 1, 1);
  }
  ~ScriptedAdapter() override { platform.StopTimers(this); }

  void OnTimer(int) override {
    if (server.Accept(0)) pending.clear();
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

  void Reply(char letter, const Bytes& data) {
    Bytes reply;
    switch (letter) {
      case 'C':
        reply = Frame('c', identification);
        break;
      case 'I':
        reply = Frame('i', mask);
        break;
      case 'G':
        reply = Frame('g', record);
        break;
      case 'H':
        record = data;
        reply = Frame('h');
        break;
      case 'J':
        mask = data;
        reply = Frame('j');
        break;
      default:  // 'D' and 'E'
        reply = Frame(static_cast<std::uint8_t>(letter + ('a' - 'A')));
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
