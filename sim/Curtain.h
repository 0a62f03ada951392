// The curtain behind the adapter: its model and settings, the reply it gives to each command
// and the data messages it sends. Not thread-safe; the simulator guards it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "sim/BeamArray.h"
#include "sim/FrameReader.h"

namespace qx4sim {

inline constexpr std::size_t kRecordSize = 7;
inline constexpr std::size_t kTeachInSize = 48;
inline constexpr std::size_t kTextSize = 10;
using RecordBytes = std::array<std::uint8_t, kRecordSize>;
using TeachInBytes = std::array<std::uint8_t, kTeachInSize>;

inline constexpr std::uint8_t kDipRemote = 0x80;  // programming-mode switch: remote

class Curtain {
 public:
  // family 'c' (21 beams per segment, 1..16 segments) or 'q' (6, 1..17); countBytes 1 or 2.
  Curtain(char family, int segments, int countBytes);

  // The simulator's own facts of the families, kept apart from the host's on purpose.
  static int BeamsPerSegmentOf(char family) { return family == 'q' ? 6 : 21; }
  static int MaxSegmentsOf(char family) { return family == 'q' ? 17 : 16; }

  char Family() const { return family_; }
  int Segments() const { return segments_; }
  int BeamsPerSegment() const { return BeamsPerSegmentOf(family_); }
  int MaxSegments() const { return MaxSegmentsOf(family_); }
  int BeamCount() const { return BeamsPerSegment() * segments_; }
  int CountBytes() const { return countBytes_; }
  // The mask covers 11 segments on short models, every possible segment on long ones.
  int TeachInLength() const;

  const RecordBytes& Record() const { return record_; }
  void SetRecord(const RecordBytes& record) { record_ = record; }
  const TeachInBytes& TeachIn() const { return teachIn_; }
  void SetTeachIn(const TeachInBytes& mask) { teachIn_ = mask; }
  std::uint8_t DipSwitches() const { return dip_; }
  void SetDipSwitches(std::uint8_t dip) { dip_ = dip; }
  void SetText(const std::string& text);  // at most 10 characters, zero-padded
  bool Configuring() const { return configuring_; }
  // The host went away: a configuration session does not outlive its connection.
  void EndSession() { configuring_ = false; }

  // The reply frame to one command frame; empty when the curtain gives none in its state.
  Bytes HandleCommand(const Frame& command);

  // Live data, as the record says.
  bool TransmissionEnabled() const;
  int SendingMode() const;  // record byte 4: 0 cyclical, 1 digital, 2 request, 3 analog
  bool ShortProtocolActive() const;
  bool WideShortProtocol() const;
  int ScanCycleMs() const;
  // Beams inside taught sections count as light while detection is TEACH-IN.
  Beams DetectedBeams(const Beams& beams) const;
  bool DigitalOutput(const Beams& beams) const;  // any detected dark beam
  std::uint8_t StateByte(const Beams& beams) const;
  int MeasureValue(int which, const Beams& beams) const;  // which: 1 or 2; 0 when not selected
  // One data message: an 'A' or 'B' frame, or bare short-protocol bytes; empty when the
  // record selects nothing to send.
  Bytes DataMessage(const Beams& beams) const;

 private:
  Bytes Identification() const;
  Bytes BeamArrayMessage(const Beams& beams) const;
  Bytes MeasureMessage(const Beams& beams) const;
  Bytes ShortProtocolBytes(const Beams& beams) const;
  int SelectedMeasure(std::size_t recordByte) const;

  char family_;
  int segments_;
  int countBytes_;
  RecordBytes record_{1, 3, 1, 0, 0, 0, 100};
  TeachInBytes teachIn_{};
  std::uint8_t dip_ = kDipRemote;
  std::array<std::uint8_t, kTextSize> text_{};
  bool configuring_ = false;
};

}  // namespace qx4sim
