// What the host knows of the connected curtain: its model, the live beams and
// measures, dip switches and record, the session state and the bookkeeping of
// the one command that can be outstanding. User-interface thread only.
//
// The device object (CVirtualQX4) owns it and is its only writer; a field says
// who else changes it through the device's calls. Everybody else reads it
// through CVirtualQX4::State(). The renderer only ever reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "device/ConfigRecord.h"
#include "device/CurtainFamily.h"

namespace qx4 {

enum class SessionState : std::int32_t { OffLine = 0, OnLine = 1, Configuring = 2 };

inline constexpr int kBeamArrayBytes = 48;
// What ResetState leaves in hostAddress and hostPort until a connect fills them.
inline constexpr const char* kResetHostAddress = "127.0.0.1";
inline constexpr const char* kResetHostPort = "23";
using BeamArray = std::array<std::uint8_t, kBeamArrayBytes>;

// Told when the model changes, so a view can lay itself out again.
class ModelObserver {
 public:
  virtual ~ModelObserver() = default;
  // After SetBeamCount accepted a count: new layout, drop cached pictures, repaint.
  virtual void OnBeamCountChanged() = 0;
  // After ResetState: the view's scroll position goes back to 0.
  virtual void OnStateReset() = 0;
};

class DeviceState {
 public:
  DeviceState() { ResetState(true); }

  void ResetState(bool resetModel);
  // Takes the family's model with the short span; beamCount is left to SetBeamCount.
  void ApplyFamily(const CurtainFamily& family);
  const CurtainFamily& Family() const { return FamilyWithBeamsPerSegment(beamsPerSegment); }
  bool SetBeamCount(int n);
  // Whether a curtain of this family can have n beams: whole segments, 1 to maxSegments.
  static bool BeamCountFits(int n, int beamsPerSegment, int maxSegments);
  bool IsBeamSet(int k, const BeamArray& array) const;
  // Sets or inverts beam k's bit; k outside the array is ignored.
  void SetBeam(int k, BeamArray& array, bool value) const;
  void ToggleBeam(int k, BeamArray& array) const;
  int CurrentBaudRate() const { return BaudRateForIndex(recordedBaudIndex); }

  int BytesPerSegment() const { return (beamsPerSegment + 7) / 8; }
  int Segments() const { return beamCount / beamsPerSegment; }
  int SpanSegments() const;
  int ShortSpanBeams() const { return kShortSpanSegments * beamsPerSegment; }
  int BeamBytes() const { return BytesPerSegment() * Segments(); }
  int TeachInBytes() const { return BytesPerSegment() * SpanSegments(); }

  void AttachObserver(ModelObserver* o) { observer = o; }

  // The model, learned at identification.
  std::int32_t beamsPerSegment = kDefaultFamily.beamsPerSegment;
  std::int32_t maxSegments = kDefaultFamily.maxSegments;
  std::int32_t spanBeams = ShortSpanBeams();
  std::int32_t beamCount = ShortSpanBeams();

  BeamArray beamStates{};  // 1 = beam dark
  // 1 = beam inside a TEACH-IN section. Also changed through the device's
  // TEACH-IN calls by the view's section marks (and so the TEACH-IN page), the
  // configuration file, the host sequences' undo and qx4ctl's write-teachin.
  BeamArray teachInMask{};
  std::int32_t topDarkBeam = 0;     // 1-based, 0 = none; by UpdateDarkBeams
  std::int32_t bottomDarkBeam = 0;  // 1-based, 0 = none; by UpdateDarkBeams
  std::int32_t measure1 = 0;
  std::int32_t measure2 = 0;
  std::string curtainText;

  std::uint8_t dipSwitches = 0;
  // Also changed through CVirtualQX4::SetConfigRecord by the pages' exchange,
  // Restore and the host sequences' undo, and by the configuration file.
  ConfigRecord configRecord{};
  SessionState sessionState = SessionState::OffLine;
  // Marked through CVirtualQX4::RedrawNextTime, never by hand.
  std::uint8_t lastStateByte = 0;

  // The outstanding command.
  std::int32_t wakeCount = 0;
  std::int32_t sendCount = 0;
  bool wakeUp = false;
  bool wakeDone = false;
  bool replyReceived = false;
  bool streaming = false;
  // On line, and the supervision time passed without a data message: the
  // adapter may hang or be gone without closing. Cleared by the next message.
  bool silent = false;
  bool beamDataValid = false;
  // The adapter closed or broke the connection; cleared by the next connect.
  bool linkLost = false;

  std::string hostAddress = kResetHostAddress;
  std::string hostPort = kResetHostPort;
  std::int32_t recordedBaudIndex = 0;

 private:
  // Byte and bit of beam k; false when k lies outside the array.
  bool Locate(int k, int& byte, std::uint8_t& mask) const;

  ModelObserver* observer = nullptr;
};

}  // namespace qx4
