/*
 * Keeps the model's numbers consistent and translates beam numbers into bits of the packed arrays.
 * ApplyFamily must come before SetBeamCount, because a count is judged by the family's segment
 * size and limit. The observer is called last, when the new values are in place.
 */
#include "device/DeviceState.h"

#include <algorithm>

namespace qx4 {

// Index 7 gives 57600 and -1 gives 9600.
int BaudRateForIndex(int index) {
  const int last = static_cast<int>(kBaudRates.size()) - 1;
  return kBaudRates[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void DeviceState::ResetState(bool resetModel) {
  // Without resetModel the family, span and beam count survive, while the live data, record and
  // session are still cleared.
  if (resetModel) {
    ApplyFamily(kDefaultFamily);
    beamCount = spanBeams;
  }
  beamStates.fill(0);
  teachInMask.fill(0);
  topDarkBeam = bottomDarkBeam = measure1 = measure2 = 0;
  curtainText.clear();
  dipSwitches = 0;
  configRecord.fill(0);
  sessionState = SessionState::OffLine;
  lastStateByte = 0;
  wakeCount = sendCount = 0;
  wakeUp = wakeDone = replyReceived = streaming = silent = beamDataValid = linkLost = false;
  hostAddress = kResetHostAddress;
  hostPort = kResetHostPort;
  recordedBaudIndex = 0;
  if (observer) observer->OnStateReset();
}

bool DeviceState::BeamCountFits(int n, int perSegment, int segments) {
  return perSegment > 0 && n % perSegment == 0 && n >= perSegment && n <= perSegment * segments;
}

void DeviceState::ApplyFamily(const CurtainFamily& family) {
  beamsPerSegment = family.beamsPerSegment;
  maxSegments = family.maxSegments;
  spanBeams = ShortSpanBeams();
}

bool DeviceState::SetBeamCount(int n) {
  if (!BeamCountFits(n, beamsPerSegment, maxSegments)) return false;
  // The span has two sizes. With 21 beams per segment, up to 231 beams use a span of 231, and 252
  // beams switch it to the full 336.
  const int shortSpan = ShortSpanBeams();
  if (n <= shortSpan) {
    spanBeams = std::min(spanBeams, shortSpan);
  } else if (spanBeams <= shortSpan) {
    spanBeams = beamsPerSegment * maxSegments;
  }
  beamCount = n;
  if (observer) observer->OnBeamCountChanged();
  return true;
}

int DeviceState::SpanSegments() const {
  return spanBeams > ShortSpanBeams() ? maxSegments : kShortSpanSegments;
}

bool DeviceState::Locate(int k, int& byte, std::uint8_t& mask) const {
  if (k < 0 || beamsPerSegment <= 0) return false;
  const int s = k / beamsPerSegment;
  const int c = k % beamsPerSegment;
  const int bps = BytesPerSegment();
  // Segments follow each other upwards, but the bytes inside one run backwards, lowest beams last.
  // With 21 beams per segment, beam 0 is bit 0 of byte 2, and beam 25 is segment 1, beam 4: byte
  // 5, mask 0x10.
  byte = s * bps + bps - 1 - c / 8;
  mask = static_cast<std::uint8_t>(1u << (c % 8));
  // The bound is the array, not beamCount, so beams beyond the curtain's end can still be
  // addressed.
  return byte < kBeamArrayBytes;
}

bool DeviceState::IsBeamSet(int k, const BeamArray& array) const {
  int byte = 0;
  std::uint8_t mask = 0;
  return Locate(k, byte, mask) && (array[static_cast<std::size_t>(byte)] & mask) != 0;
}

void DeviceState::SetBeam(int k, BeamArray& array, bool value) const {
  int byte = 0;
  std::uint8_t mask = 0;
  if (!Locate(k, byte, mask)) return;
  auto& b = array[static_cast<std::size_t>(byte)];
  b = static_cast<std::uint8_t>(value ? (b | mask) : (b & ~mask));
}

void DeviceState::ToggleBeam(int k, BeamArray& array) const {
  SetBeam(k, array, !IsBeamSet(k, array));
}

}  // namespace qx4
