// Byte forms of the curtain's messages on the adapter's stream: binary and ASCII frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx4sim {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kStx = 0x02;
inline constexpr std::uint8_t kEtx = 0x03;
inline constexpr std::uint8_t kAsciiStart = 0x2A;  // '*'
inline constexpr std::uint8_t kCr = 0x0D;
inline constexpr std::uint8_t kSyn = 0x16;  // wake-up byte
inline constexpr std::uint8_t kEsc = 0x1B;  // ESC 'F' asks for one data message
inline constexpr std::size_t kMaxFrameData = 128;

// NOT of the 8-bit sum of LEN (1 + data size), the letter and the data bytes.
std::uint8_t FrameChecksum(std::uint8_t letter, const Bytes& data);

// 02 LEN letter data 03 CHK; empty when data exceeds what a receiver accepts.
Bytes EncodeFrame(std::uint8_t letter, const Bytes& data);

// '*' letter text CR; the text must be made of '0'..'9' and 'A'..'Z'.
Bytes EncodeAsciiFrame(std::uint8_t letter, const std::string& text);

// Upper-case hexadecimal pairs, high digit first: {0x0A, 0xF1} -> "0AF1".
std::string HexDigits(const Bytes& bytes);

// Space-separated pairs for logs and printouts: "02 01 43 03 BB".
std::string FormatHex(const std::uint8_t* bytes, std::size_t size);
std::string FormatHex(const Bytes& bytes);

}  // namespace qx4sim
