/*
 * Recognises frames with a state machine that takes one byte per Push call. A start byte clears
 * frame_, the following states fill it, and the last byte returns to Idle with Frame or Dropped.
 * The caller must therefore use LastFrame before the next start byte arrives.
 */
#include "sim/FrameReader.h"

namespace qx4sim {
namespace {

bool IsAsciiCharacter(std::uint8_t b) {
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z');
}

}  // namespace

void FrameReader::Reset() {
  state_ = State::Idle;
  remaining_ = 0;
  sum_ = 0;
  frame_ = Frame{};
}

// The byte that broke the frame is consumed with it; scanning resumes with the next one.
FrameReader::Result FrameReader::Abandon() {
  state_ = State::Idle;
  return Result::Dropped;
}

FrameReader::Result FrameReader::Push(std::uint8_t b) {
  switch (state_) {
    case State::Idle:
      if (b == kStx) {
        frame_ = Frame{};
        state_ = State::Length;
        return Result::None;
      }
      if (b == kAsciiStart && acceptAscii_) {
        frame_ = Frame{};
        frame_.ascii = true;
        state_ = State::AsciiLetter;
        return Result::None;
      }
      return Result::Raw;
    case State::Length:
      // The length counts the letter, so zero is impossible, and it would make the decrement in
      // Letter wrap around.
      if (b == 0) return Abandon();
      remaining_ = b;
      sum_ = b;
      state_ = State::Letter;
      return Result::None;
    case State::Letter:
      frame_.letter = b;
      sum_ = static_cast<std::uint8_t>(sum_ + b);
      // A length of 1 means no data, so Data is skipped.
      state_ = --remaining_ == 0 ? State::Etx : State::Data;
      return Result::None;
    case State::Data:
      if (frame_.payload.size() == kMaxFrameData) return Abandon();
      frame_.payload.push_back(b);
      sum_ = static_cast<std::uint8_t>(sum_ + b);
      if (--remaining_ == 0) state_ = State::Etx;
      return Result::None;
    case State::Etx:
      if (b != kEtx) return Abandon();
      state_ = State::Checksum;
      return Result::None;
    case State::Checksum:
      state_ = State::Idle;
      // ~ works on a promoted int; without the cast back to eight bits, sum 44 would never equal
      // checksum BB.
      return b == static_cast<std::uint8_t>(~sum_) ? Result::Frame : Result::Dropped;
    case State::AsciiLetter:
      if (!IsAsciiCharacter(b)) return Abandon();
      frame_.letter = b;
      state_ = State::AsciiData;
      return Result::None;
    case State::AsciiData:
      if (b == kCr) {
        state_ = State::Idle;
        return Result::Frame;
      }
      if (!IsAsciiCharacter(b) || frame_.payload.size() == kMaxFrameData) return Abandon();
      frame_.payload.push_back(b);
      return Result::None;
  }
  return Result::None;
}

}  // namespace qx4sim
