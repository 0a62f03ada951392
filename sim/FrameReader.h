// Splits a byte stream into binary frames (and, when asked, ASCII frames), one byte at a time;
// bytes outside any frame are handed back as raw bytes.
#pragma once

#include <cstdint>

#include "sim/FrameEncoding.h"

namespace qx4sim {

struct Frame {
  bool ascii = false;
  std::uint8_t letter = 0;
  Bytes payload;
  bool operator==(const Frame&) const = default;
};

class FrameReader {
 public:
  enum class Result { None, Frame, Raw, Dropped };

  explicit FrameReader(bool acceptAscii) : acceptAscii_(acceptAscii) {}

  // Frame: LastFrame() holds it. Raw: the byte was outside a frame. Dropped: a frame was
  // abandoned (bad ETX or checksum, zero length, too long, bad ASCII character).
  Result Push(std::uint8_t byte);
  const Frame& LastFrame() const { return frame_; }
  void Reset();

 private:
  enum class State { Idle, Length, Letter, Data, Etx, Checksum, AsciiLetter, AsciiData };
  Result Abandon();

  bool acceptAscii_;
  State state_ = State::Idle;
  unsigned remaining_ = 0;
  std::uint8_t sum_ = 0;
  Frame frame_;
};

}  // namespace qx4sim
