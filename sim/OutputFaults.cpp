#include "sim/OutputFaults.h"

#include <algorithm>

#include "sim/Options.h"

namespace qx4sim {

OutputFaults::OutputFaults(const Options& options)
    : corruptEvery_(options.corruptEvery),
      closeAfterBytes_(options.closeAfterBytes),
      muteAfterBytes_(options.muteAfterBytes),
      garbageAfterBytes_(options.garbageAfterBytes),
      cutFrame_(options.cutFrame) {}

Bytes OutputFaults::Apply(const Bytes& message, bool isFrame) {
  if (closing_ || message.empty()) return {};
  if (muteAfterBytes_ > 0 && bytesSent_ >= muteAfterBytes_) return {};
  if (garbageAfterBytes_ > 0 && bytesSent_ >= garbageAfterBytes_) {
    // No frame starts with this byte, and a reader skips to the next start.
    constexpr std::uint8_t kGarbage = 0xFF;
    const Bytes garbage(message.size(), kGarbage);
    bytesSent_ += static_cast<long long>(garbage.size());
    return garbage;
  }
  Bytes out = message;
  if (isFrame) {
    ++frames_;
    if (corruptEvery_ > 0 && frames_ % corruptEvery_ == 0) {
      // A binary frame fails its checksum; an ASCII frame gets a character no reader accepts.
      if (out.front() == kStx) {
        out.back() = static_cast<std::uint8_t>(out.back() ^ 0xFF);
      } else {
        out[1] = '#';
      }
    }
    if (cutFrame_ > 0 && frames_ == cutFrame_) {
      out.resize(std::max<std::size_t>(1, out.size() / 2));
      closing_ = true;
    }
  }
  if (closeAfterBytes_ > 0) {
    const long long room = closeAfterBytes_ - bytesSent_;
    if (static_cast<long long>(out.size()) >= room) {
      out.resize(static_cast<std::size_t>(room));
      closing_ = true;
    }
  }
  bytesSent_ += static_cast<long long>(out.size());
  return out;
}

}  // namespace qx4sim
