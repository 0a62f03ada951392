/*
 * Builds outgoing binary and ASCII frames and renders bytes as hex text. EncodeFrame takes its
 * last byte from FrameChecksum, and both count the letter in the length, so the two must change
 * together.
 */
#include "sim/FrameEncoding.h"

#include <cstdio>

namespace qx4sim {

std::uint8_t FrameChecksum(std::uint8_t letter, const Bytes& data) {
  unsigned sum = static_cast<unsigned>(data.size() + 1) + letter;
  for (std::uint8_t b : data) sum += b;
  // For letter 43 without data the sum is 01 + 43 = 44, and its complement is BB. The mask drops
  // carries above eight bits.
  return static_cast<std::uint8_t>(~sum & 0xFFu);
}

Bytes EncodeFrame(std::uint8_t letter, const Bytes& data) {
  // At the limit of 128 data bytes the length byte is 129, so it cannot overflow.
  if (data.size() > kMaxFrameData) return {};
  Bytes frame;
  frame.reserve(data.size() + 5);
  frame.push_back(kStx);
  frame.push_back(static_cast<std::uint8_t>(data.size() + 1));
  frame.push_back(letter);
  frame.insert(frame.end(), data.begin(), data.end());
  frame.push_back(kEtx);
  frame.push_back(FrameChecksum(letter, data));
  return frame;
}

Bytes EncodeAsciiFrame(std::uint8_t letter, const std::string& text) {
  Bytes frame;
  frame.reserve(text.size() + 3);
  frame.push_back(kAsciiStart);
  frame.push_back(letter);
  for (char c : text) frame.push_back(static_cast<std::uint8_t>(c));
  frame.push_back(kCr);
  return frame;
}

std::string HexDigits(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0F]);
  }
  return text;
}

std::string FormatHex(const std::uint8_t* bytes, std::size_t size) {
  std::string text;
  text.reserve(size * 3);
  char pair[4];
  for (std::size_t i = 0; i < size; ++i) {
    // A space, two digits and the terminator fill pair exactly.
    std::snprintf(pair, sizeof pair, i == 0 ? "%02X" : " %02X", bytes[i]);
    text += pair;
  }
  return text;
}

std::string FormatHex(const Bytes& bytes) {
  return FormatHex(bytes.data(), bytes.size());
}

}  // namespace qx4sim
