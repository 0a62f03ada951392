// Arbitrary messages into the device object's reply and data handling.
// Byte 0 picks the session state and family, byte 1 the segments and the
// short-protocol mode; then each message is: kind|letter, length, payload.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "DeviceStateAccess.h"
#include "platform/VirtualTimePlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  qx4::VirtualTimePlatform platform;
  qx4::CVirtualQX4 core(platform);
  qx4::DeviceState& s = qx4::DeviceStateAccess::Of(core);

  s.ApplyFamily(qx4::kCurtainFamilies[(data[0] & 0x04) != 0 ? 1 : 0]);
  s.SetBeamCount(s.beamsPerSegment * (1 + (data[1] & 0x0F) % s.maxSegments));
  s.sessionState = static_cast<qx4::SessionState>(data[0] % 3);
  s.dipSwitches = static_cast<std::uint8_t>(data[0] & 0x80);
  if ((data[1] & 0x10) != 0) core.Link().SetShortProtocol(true, (data[1] & 0x20) != 0);

  std::size_t at = 2;
  while (at + 2 <= size) {
    qx4::LinkMessage m;
    m.kind = data[at] >> 7;
    m.letter = static_cast<std::uint8_t>(data[at] & 0x7F);
    m.length = std::min<std::int32_t>(data[at + 1], qx4::kMaxPayload);
    at += 2;
    const std::size_t n = std::min(static_cast<std::size_t>(m.length), size - at);
    std::copy_n(data + at, n, m.payload.begin());
    at += n;
    core.HandleMessage(m);
  }
  // Let the timers the messages started run out; no command is pending, so
  // nothing waits.
  platform.RunFor(std::chrono::milliseconds(1100));
  return 0;
}
