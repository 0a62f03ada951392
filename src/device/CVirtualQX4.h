// The device object: keeper of DeviceState, owner of the link to the adapter,
// sender of every command with its wake-up bytes and retries, and handler of
// every reply and data message. The window that draws it is attached as a
// DeviceView (none is needed). User-interface thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>

#include "device/DeviceState.h"
#include "device/DeviceView.h"
#include "device/LinkLossListener.h"
#include "device/LinkOpener.h"
#include "device/LiveDataListener.h"
#include "device/MeasureRecord.h"
#include "device/MessagePump.h"
#include "link/LinkEngine.h"
#include "link/LinkMessage.h"
#include "platform/Platform.h"

namespace qx4 {

class WaitPopup;

class CVirtualQX4 : public TimerClient, public LinkNotifyTarget, public ModelObserver {
 public:
  explicit CVirtualQX4(Platform& platform);
  virtual ~CVirtualQX4();
  CVirtualQX4(const CVirtualQX4&) = delete;
  CVirtualQX4& operator=(const CVirtualQX4&) = delete;

  // The view that draws the curtain; null detaches it.
  void AttachView(DeviceView* view);
  // Detaches `view` if it is the one attached, as a view ends.
  void DetachView(const DeviceView* view);
  // Who hears of a lost link besides the view; null for nobody.
  void AttachLinkLossListener(LinkLossListener* listener);
  // Who hears every decoded data message (the scan history); null for nobody.
  void AttachLiveDataListener(LiveDataListener* listener) { liveListener = listener; }

  // The last command sent: its letter (0 when none since Connect began), how
  // often it went out, whether it was answered and whether the link was lost
  // meanwhile. Kept across state resets, so that a caller can say what failed.
  struct CommandOutcome {
    std::uint8_t letter = 0;
    int transmissions = 0;
    bool replied = false;
    bool linkLost = false;
  };
  const CommandOutcome& LastCommand() const { return lastCommand; }

  // What the host knows of the curtain. Only this object writes it; the calls
  // below are the host's own edits of it.
  const DeviceState& State() const { return state; }
  // The user-interface thread's timers and clock, for the views of this device.
  Platform& UiPlatform() const { return platform; }

  // DeviceState::ResetState plus a fresh seed for the wake-up intervals.
  void ResetState(bool resetModel);

  // What a configuration session is to send, as the user edits it. Nothing is
  // sent, and nothing redrawn: the caller repaints what it changed.
  // The record the pages, Restore, a loaded file or a taken-back upload leave.
  void SetConfigRecord(const ConfigRecord& record);
  // The whole TEACH-IN mask: a taken-back upload, Clear, a loaded file, qx4ctl's
  // write-teachin.
  void SetTeachInMask(const BeamArray& mask);
  // Beam k (0-based) into a TEACH-IN section, or in or out of one, as the
  // view's section marks do; k outside the mask is ignored.
  void MarkTeachInBeam(int k);
  void ToggleTeachInBeam(int k);

  // Connection lifecycle. Connect runs the blocking TCP connect off the
  // user-interface thread behind the wait popup, then identifies. Reopen
  // returns true only for a stream the adapter kept; otherwise the link is
  // closed, as after a lost connection.
  bool Connect(const std::string& host, int port);
  bool Disconnect();
  bool Reopen();

  // An identification reply that was refused: its letter, its beam count and,
  // for 'q', its beams per segment.
  struct IdentifyRefusal {
    std::uint8_t letter = 0;
    int beamCount = 0;
    int beamsPerSegment = 0;
  };
  // The refusal of the last identification reply; none once one was accepted
  // or while none came since Identify.
  const std::optional<IdentifyRefusal>& RefusedIdentification() const { return refusal; }
  // Whether the user ended the last connect's wait (nothing to report then).
  bool ConnectCancelled() const { return opener.Cancelled(); }

  // Frames a command, schedules it on ReplyTimer and waits in the popup;
  // returns whether a reply ended it.
  bool SendCommand(std::uint8_t letter, const std::uint8_t* payload, int length, int firstDelayMs,
                   bool wakeUp);
  bool Identify();
  bool EnterConfiguration();
  // 'E', then Reopen when the record's baud index differs from the link's.
  bool EndConfiguration();
  bool ReadConfiguration(bool wakeUp);
  bool WriteConfiguration(bool wakeUp);
  bool ReadTeachIn(bool wakeUp);
  bool WriteTeachIn(bool wakeUp);
  bool RequestData();
  // The next data message counts as a change and is shown even when identical.
  void RedrawNextTime();
  // A command is waiting for its reply (its popup is shown).
  bool CommandPending() const { return waitPopup != nullptr; }

  // The link's short-protocol data mode, switched after a 20 ms settling pause
  // that runs on ShortProtocolTimer rather than blocking the thread.
  void StartShortProtocol();
  void StopShortProtocol();

  // One turn of the message pump now: the queued messages, each acted on in turn.
  void OnDeviceMessage();
  // Acts on one received message by session state and letter.
  void HandleMessage(const LinkMessage& m);
  // Stores each value that changed (−1 keeps the stored one) and rewrites its field.
  void ShowMeasures(int m1, int m2);

  void OnTimer(int id) override;
  // Hands the notification to the message pump.
  void PostLinkNotification(int queued) override;
  void PostLinkLost() override;
  void OnBeamCountChanged() override;
  void OnStateReset() override;

  LinkEngine& Link() { return link; }

 private:
  // Tests stage states no call reaches through it
  // (tests/support/DeviceStateAccess.h); nothing else may.
  friend struct DeviceStateAccess;

  enum class ShortSwitch { None, StartNarrow, StartWide, Stop };

  void OnLinkLost(int generation);
  void OnReplyTimer();
  void OnSupervisionTimer();
  void OnShortProtocolTimer();
  void CloseWaitPopup();
  void EndCommand();
  void RedrawClearingMeasures();
  void RestartSupervision();
  void CancelShortSwitch();
  std::uint32_t NextWakeUpInterval();
  void Seed();
  bool OpenLink();

  // The handlers of the reply table, one per row.
  void OnIdentifyOffLine(const LinkMessage& m);
  void OnOtherOffLine(const LinkMessage& m);
  void OnEnterReply(const LinkMessage& m);
  void OnIdentifyOnLine(const LinkMessage& m);
  void OnTeachInReply(const LinkMessage& m);
  void OnRecordReply(const LinkMessage& m);
  void OnAcknowledge(const LinkMessage& m);
  void OnTextReply(const LinkMessage& m);
  void OnEndReply(const LinkMessage& m);
  enum class IdentifyResult { Accepted, BadCount, BadSegment };
  IdentifyResult ApplyIdentification(const LinkMessage& m);
  void HandleBeamArray(const LinkMessage& m);
  void HandleMeasure(const LinkMessage& m);

  DeviceState state;
  Platform& platform;
  LinkEngine link;
  LinkOpener opener;
  MessagePump pump;
  DeviceView* view = nullptr;
  LinkLossListener* lossListener = nullptr;
  LiveDataListener* liveListener = nullptr;
  CommandOutcome lastCommand;
  WaitPopup* waitPopup = nullptr;
  std::optional<IdentifyRefusal> refusal;
  std::minstd_rand random;
  ShortSwitch pendingShortSwitch = ShortSwitch::None;
  // A posted link loss holds a weak reference, so none reaches a destroyed object.
  std::shared_ptr<int> lifeToken = std::make_shared<int>(0);
};

}  // namespace qx4
