/*
 * Plays the curtain: command frames become reply frames and beam states become data messages, both
 * governed by the 7-byte record_. HandleCommand keeps a session flag that 'D' sets and 'E' clears;
 * 'G', 'H', 'J' and 'K' answer only while it is set, 'C' and 'I' in either state. DataMessage
 * picks the short protocol, a beam array or a measure frame from the record. SelectedMeasure,
 * DetectedBeams and StateByte supply the shared pieces of those messages.
 */
#include "sim/Curtain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sim/Measures.h"

namespace qx4sim {
namespace {

// Indexed by record byte 1, so the order matters.
constexpr int kBaudRates[] = {9600, 19200, 38400, 57600};
constexpr std::uint8_t kSoftwareEnable = 0x01;
constexpr std::uint8_t kHardwareEnable = 0x02;
constexpr std::uint8_t kShortProtocol = 0x80;
constexpr std::uint8_t kDetectionTeachIn = 0x08;
constexpr std::uint8_t kAsciiTransmission = 0x40;

void PushValue(Bytes& out, int value, bool wide) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  if (wide) out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

std::string ThreeDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", std::clamp(value, 0, 999));
  return text;
}

}  // namespace

Curtain::Curtain(char family, int segments, int countBytes)
    : family_(family), segments_(segments), countBytes_(countBytes) {}

int Curtain::TeachInLength() const {
  // Family 'c' gives 33 bytes up to 11 segments and 48 beyond, family 'q' 11 or 17. The largest
  // equals kTeachInSize, so a prefix of teachIn_ is always enough.
  return BytesPerSegment(BeamsPerSegment()) * (segments_ <= 11 ? 11 : MaxSegments());
}

void Curtain::SetText(const std::string& text) {
  // Clearing first keeps the tail of a longer earlier text from showing behind a shorter one.
  text_.fill(0);
  std::copy_n(text.begin(), std::min(text.size(), kTextSize), text_.begin());
}

Bytes Curtain::Identification() const {
  Bytes payload;
  // The count goes low byte first: 273 beams in two bytes are 11 01. With one count byte only the
  // low eight bits are sent.
  PushValue(payload, BeamCount(), countBytes_ == 2);
  payload.push_back(dip_);
  payload.insert(payload.end(), record_.begin(), record_.end());
  if (family_ == 'q') payload.push_back(static_cast<std::uint8_t>(BeamsPerSegment()));
  return EncodeFrame(static_cast<std::uint8_t>(family_), payload);
}

// An empty result means no reply. A wrong payload size, a wrong session state, an ASCII frame and
// an unknown letter all end that way, without changing any setting.
Bytes Curtain::HandleCommand(const Frame& command) {
  const Bytes& p = command.payload;
  if (command.ascii) return {};
  const auto length = static_cast<std::size_t>(TeachInLength());
  switch (command.letter) {
    case 'C':
      return p.empty() ? Identification() : Bytes{};
    case 'D':
      // A second 'D' inside an open session gets no reply, just as 'E' gets none outside one.
      if (!p.empty() || configuring_) return {};
      configuring_ = true;
      return EncodeFrame('d', {});
    case 'E':
      if (!p.empty() || !configuring_) return {};
      configuring_ = false;
      return EncodeFrame('e', {});
    case 'G':
      if (!p.empty() || !configuring_) return {};
      return EncodeFrame('g', Bytes(record_.begin(), record_.end()));
    case 'H':
      if (p.size() != kRecordSize || !configuring_) return {};
      std::copy(p.begin(), p.end(), record_.begin());
      return EncodeFrame('h', {});
    case 'I':
      if (!p.empty()) return {};
      return EncodeFrame('i',
                         Bytes(teachIn_.begin(), teachIn_.begin() + static_cast<long>(length)));
    case 'J':
      // The mask must have exactly the length that 'I' returns for this model; bytes of teachIn_
      // beyond it keep their values.
      if (p.size() != length || !configuring_) return {};
      std::copy(p.begin(), p.end(), teachIn_.begin());
      return EncodeFrame('j', {});
    case 'K':
      if (!p.empty() || !configuring_) return {};
      return EncodeFrame('k', Bytes(text_.begin(), text_.end()));
    default:
      return {};
  }
}

bool Curtain::TransmissionEnabled() const {
  return (record_[0] & (kSoftwareEnable | kHardwareEnable)) != 0;
}

int Curtain::SendingMode() const {
  return record_[4];
}

int Curtain::SelectedMeasure(std::size_t recordByte) const {
  const int index = record_[recordByte];
  // Record bytes are stored unchecked, so an index above 13 is treated here as nothing selected.
  return index <= kLastMeasure ? index : kMeasureNone;
}

bool Curtain::ShortProtocolActive() const {
  const int m1 = SelectedMeasure(2);
  // The bare value has no room for a second measure, and the beam array does not qualify. The
  // remote dip bit must be set and ASCII transmission off.
  return (record_[0] & kShortProtocol) != 0 && (dip_ & kDipRemote) != 0 &&
         m1 >= kFirstComputedMeasure && record_[3] == 0 && (record_[5] & kAsciiTransmission) == 0;
}

bool Curtain::WideShortProtocol() const {
  return family_ == 'c' && segments_ > 11;
}

int Curtain::ScanCycleMs() const {
  const double k = family_ == 'q' ? 0.5 : 1.3;
  // Adding 0.5 before the cast rounds to the nearest millisecond.
  const int base = static_cast<int>(k * segments_ + 0.025 * BeamCount() + 0.5);
  if (record_[0] == 0) return std::max(1, base);
  // Milliseconds for ten bits at the chosen rate. The clamp maps record values above 3 to the last
  // rate, which keeps the index inside the table.
  const double t = 10000.0 / kBaudRates[std::min<int>(record_[1], 3)];
  const bool ascii = (record_[5] & kAsciiTransmission) != 0;
  const int beamBytes = BytesPerSegment(BeamsPerSegment()) * segments_;
  const int m1 = record_[2];
  int e = 0;
  if (m1 == kMeasureBeamArray) {
    // ASCII doubles the beam bytes because each becomes two hex digits. For 11 'c' segments and
    // the initial record, e is 33 + 5 = 38 bytes, about 7 ms at 57600, on top of a base of 20 ms:
    // 27 ms in all.
    e = (ascii ? 2 * beamBytes : beamBytes) + 5;
  } else if (m1 >= kFirstComputedMeasure) {
    e = ascii ? 7 : 5;
  }
  if (record_[3] >= kFirstComputedMeasure) e += ascii ? 4 : 2;
  return std::max(1, base + static_cast<int>(e * t + 0.5));
}

// A set bit in the teach-in mask turns its beam to light. The mask uses the same bit layout as
// PackBeams, so BeamByte and BeamBit address it directly.
Beams Curtain::DetectedBeams(const Beams& beams) const {
  if ((record_[5] & kDetectionTeachIn) == 0) return beams;
  Beams detected = beams;
  const int bps = BeamsPerSegment();
  for (std::size_t k = 0; k < detected.size(); ++k) {
    const std::uint8_t b = teachIn_[static_cast<std::size_t>(BeamByte(static_cast<int>(k), bps))];
    if ((b >> BeamBit(static_cast<int>(k), bps)) & 1u) detected[k] = false;
  }
  return detected;
}

bool Curtain::DigitalOutput(const Beams& beams) const {
  const Beams detected = DetectedBeams(beams);
  return std::find(detected.begin(), detected.end(), true) != detected.end();
}

std::uint8_t Curtain::StateByte(const Beams& beams) const {
  // Bit 7 repeats the remote dip switch and bit 0 is the digital output; the other bits stay zero.
  return static_cast<std::uint8_t>((dip_ & kDipRemote) | (DigitalOutput(beams) ? 1 : 0));
}

int Curtain::MeasureValue(int which, const Beams& beams) const {
  // Any value of which other than 1 reads the second selection, record byte 3.
  const int index = SelectedMeasure(which == 1 ? 2 : 3);
  if (index < kFirstComputedMeasure) return 0;
  return ComputeMeasure(index, DetectedBeams(beams));
}

Bytes Curtain::DataMessage(const Beams& beams) const {
  // The short protocol is tested first because its conditions also satisfy MeasureMessage, which
  // would otherwise frame the value.
  if (ShortProtocolActive()) return ShortProtocolBytes(beams);
  if (SelectedMeasure(2) == kMeasureBeamArray) return BeamArrayMessage(beams);
  return MeasureMessage(beams);
}

Bytes Curtain::BeamArrayMessage(const Beams& beams) const {
  // The array carries the beams as they are, taught sections included, while the state byte after
  // it is worked out from the detected beams.
  Bytes payload = PackBeams(beams, BeamsPerSegment());
  payload.push_back(StateByte(beams));
  if ((record_[5] & kAsciiTransmission) != 0) return EncodeAsciiFrame('A', HexDigits(payload));
  return EncodeFrame('A', payload);
}

Bytes Curtain::MeasureMessage(const Beams& beams) const {
  const Beams detected = DetectedBeams(beams);
  std::vector<int> indexes;
  for (std::size_t recordByte : {std::size_t{2}, std::size_t{3}}) {
    const int index = SelectedMeasure(recordByte);
    if (index >= kFirstComputedMeasure) indexes.push_back(index);
  }
  // With no computed measure selected there is no message at all, not even the state byte.
  if (indexes.empty()) return {};
  const std::uint8_t state = StateByte(beams);
  if ((record_[5] & kAsciiTransmission) != 0) {
    std::string text;
    for (int index : indexes) {
      // The letter is 'A' plus the index, followed by three decimal digits: index 2 with value 7
      // gives "C007".
      text.push_back(static_cast<char>('A' + index));
      text += ThreeDigits(ComputeMeasure(index, detected));
    }
    text += HexDigits({state});
    return EncodeAsciiFrame('B', text);
  }
  // The width follows the model, not the present value, so the message length stays constant for a
  // given record. 12 'c' segments have 252 beams and send one byte, 13 have 273 and send two.
  const bool wide = BeamCount() > 255;
  Bytes payload;
  for (int index : indexes) {
    payload.push_back(static_cast<std::uint8_t>('A' + index));
    PushValue(payload, ComputeMeasure(index, detected), wide);
  }
  payload.push_back(state);
  return EncodeFrame('B', payload);
}

Bytes Curtain::ShortProtocolBytes(const Beams& beams) const {
  const int value = MeasureValue(1, beams);
  if (!WideShortProtocol()) return {static_cast<std::uint8_t>(value & 0xFF)};
  // The value follows 'Z' low byte first: 300 is sent as 'Z' 2C 01.
  return {'Z', static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

}  // namespace qx4sim
