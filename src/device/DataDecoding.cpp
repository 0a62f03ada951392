/*
 * Turns one received message into beam bits or measures, with the state byte that follows them. A
 * message of kind 1 carries ASCII characters, and any other kind is read as raw bytes. The payload
 * length selects the measure layout, while a beam array is checked against the model in
 * DeviceState. Nothing is kept between calls, and the output may be used only after a true result,
 * since a refused measure can leave the record partly filled.
 */
#include "device/DataDecoding.h"

#include <algorithm>
#include <array>

namespace qx4 {
namespace {

constexpr std::uint8_t kFirstCode = 'A';
constexpr std::uint8_t kLastCode = 'N';

// Maps 'A' to 0, 'C' to 2 and 'N' to 13, the last of the kMeasureCount indices; a refused letter
// leaves out untouched.
bool Code(std::uint8_t c, std::uint8_t& out) {
  if (c < kFirstCode || c > kLastCode) return false;
  out = static_cast<std::uint8_t>(c - kFirstCode);
  return true;
}

// Low byte first: 0x2C, 0x01 gives 300.
std::uint16_t Word(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Three characters read as a decimal number, stopping at the first non-digit.
int Decimal3(const std::uint8_t* p) {
  int value = 0;
  for (int i = 0; i < 3 && p[i] >= '0' && p[i] <= '9'; ++i) value = value * 10 + (p[i] - '0');
  return value;
}

// Up to two leading hexadecimal digits.
std::uint8_t Hex2(const std::uint8_t* p) {
  // A non-digit ends the number instead of refusing the message: "C1" gives 193, and no digit at
  // all gives 0.
  int value = 0;
  for (int i = 0; i < 2 && HexDigitValue(p[i]) >= 0; ++i) value = value * 16 + HexDigitValue(p[i]);
  return static_cast<std::uint8_t>(value);
}

// Lengths 3 and 5 hold one-byte values, 4 and 7 two-byte ones; each value follows its code letter.
// Values are not compared with the beam count here, unlike in the ASCII form.
bool DecodeBinaryMeasure(const LinkMessage& m, MeasureRecord& r) {
  const std::uint8_t* p = m.payload.data();
  switch (m.length) {
    case 3:
      r.value1 = p[1];
      r.state = p[2];
      return Code(p[0], r.code1);
    case 4:
      r.value1 = Word(p + 1);
      r.state = p[3];
      return Code(p[0], r.code1);
    case 5:
      r.value1 = p[1];
      r.value2 = p[3];
      r.state = p[4];
      return Code(p[0], r.code1) && Code(p[2], r.code2);
    case 7:
      r.value1 = Word(p + 1);
      r.value2 = Word(p + 4);
      r.state = p[6];
      return Code(p[0], r.code1) && Code(p[3], r.code2);
    default:
      return false;
  }
}

bool DecodeAsciiMeasure(const LinkMessage& m, int beamCount, MeasureRecord& r) {
  const std::uint8_t* p = m.payload.data();
  int value1 = 0;
  int value2 = 0;
  switch (m.length) {
    case 6:
      if (!Code(p[0], r.code1)) return false;
      value1 = Decimal3(p + 1);
      r.state = Hex2(p + 4);
      break;
    case 10:
      if (!Code(p[0], r.code1) || !Code(p[4], r.code2)) return false;
      value1 = Decimal3(p + 1);
      value2 = Decimal3(p + 5);
      r.state = Hex2(p + 8);
      break;
    default:
      return false;
  }
  // With one measure value2 is still 0 and passes.
  if (value1 > beamCount || value2 > beamCount) return false;
  r.value1 = static_cast<std::uint16_t>(value1);
  r.value2 = static_cast<std::uint16_t>(value2);
  return true;
}

}  // namespace

int HexDigitValue(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool DecodeBeamArray(const LinkMessage& m, const DeviceState& s, BeamFrame& out) {
  const int bytesPerSegment = s.BytesPerSegment();
  const int limit = 2 * bytesPerSegment * s.maxSegments + 2;
  if (m.length < 0 || m.length > kMaxPayload) return false;

  const std::uint8_t* data = m.payload.data();
  std::array<std::uint8_t, kMaxPayload> decoded{};
  int available = std::min(m.length, limit);
  int last = m.length - 1;  // L: the data bytes, and the index of the state byte
  if (m.kind == 1) {
    const int pairs = m.length / 2;
    if (m.length % 2 != 0 || pairs > limit) return false;
    for (int i = 0; i < pairs; ++i) {
      const int high = HexDigitValue(m.payload[static_cast<std::size_t>(2 * i)]);
      const int low = HexDigitValue(m.payload[static_cast<std::size_t>(2 * i + 1)]);
      if (high < 0 || low < 0) return false;
      decoded[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(high * 16 + low);
    }
    data = decoded.data();
    available = pairs;
    last = pairs - 1;
  }
  // For 21 beams in 3 bytes per segment, 34 binary bytes leave 33 of data: 11 segments, so
  // beamCount must be 231. The ASCII form of the same message has 68 characters.
  if (last < 0 || s.beamsPerSegment * (last / bytesPerSegment) != s.beamCount) return false;
  // Keeps the state byte inside the bytes taken, whatever the model says.
  if (last >= available) return false;

  // Bytes of out.beams past compareLength keep what the caller had there.
  out.compareLength = std::min(last, kBeamArrayBytes);
  std::copy_n(data, out.compareLength, out.beams.begin());
  out.state = data[last];
  return true;
}

bool DecodeMeasure(const LinkMessage& m, int beamCount, MeasureRecord& out) {
  out = MeasureRecord{};
  return m.kind == 1 ? DecodeAsciiMeasure(m, beamCount, out) : DecodeBinaryMeasure(m, out);
}

int MeasureCount(const LinkMessage& m) {
  constexpr int kAsciiTwoMeasures = 10;
  constexpr int kBinaryTwoShortMeasures = 5;
  // Length 4 is one wide value and 5 two narrow ones, so for the accepted binary lengths the
  // threshold separates one measure from two.
  const bool two =
      m.kind == 1 ? m.length == kAsciiTwoMeasures : m.length >= kBinaryTwoShortMeasures;
  return two ? 2 : 1;
}

}  // namespace qx4
