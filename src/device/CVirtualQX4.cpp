/*
 * Runs the dialogue with the light curtain and keeps the device state that the view draws. A
 * command builds a frame, arms the reply timer and blocks in a wait popup; the timer sends the
 * wake-up bytes and the frame, while incoming messages pass from the pump to a handler picked by
 * session state and letter. Handlers update the state, redraw and close the popup, which lets the
 * command return. Identification brings the session online, configuration is entered and left from
 * there, and a supervision timer or a lost link clears the live display.
 */
#include "device/CVirtualQX4.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "device/DarkBeams.h"
#include "device/DataDecoding.h"
#include "device/DeviceConstants.h"
#include "device/StringTable.h"
#include "device/WaitPopup.h"

namespace qx4 {

using namespace device;

namespace {

// Bytes a short reply lacks read as zero, never as the rest of an older frame.
std::uint8_t PayloadByte(const LinkMessage& m, int i) {
  return i < m.length ? m.payload[static_cast<std::size_t>(i)] : 0;
}

constexpr std::uint8_t ClearBits(std::uint8_t value, unsigned bits) {
  return static_cast<std::uint8_t>(value & ~bits);
}

}  // namespace

CVirtualQX4::CVirtualQX4(Platform& ui)
    : platform(ui),
      link(ui),
      opener(ui, link),
      pump(ui, link, [this](const LinkMessage& m) { HandleMessage(m); }) {
  state.AttachObserver(this);
  ResetState(true);
}

CVirtualQX4::~CVirtualQX4() {
  link.DetachWindow();
  if (link.IsOpen()) link.StopLink();
  CloseWaitPopup();
  // The timers are keyed by this object, so none may outlive it.
  platform.StopTimers(this);
}

void CVirtualQX4::AttachView(DeviceView* newView) {
  view = newView;
}

void CVirtualQX4::DetachView(const DeviceView* oldView) {
  // A view may detach after its successor has attached; the comparison keeps the newer one.
  if (view == oldView) view = nullptr;
}

void CVirtualQX4::AttachLinkLossListener(LinkLossListener* listener) {
  lossListener = listener;
}

void CVirtualQX4::ResetState(bool resetModel) {
  CancelShortSwitch();
  state.ResetState(resetModel);
  Seed();
}

void CVirtualQX4::SetConfigRecord(const ConfigRecord& record) {
  state.configRecord = record;
}

void CVirtualQX4::SetTeachInMask(const BeamArray& mask) {
  state.teachInMask = mask;
}

void CVirtualQX4::MarkTeachInBeam(int k) {
  state.SetBeam(k, state.teachInMask, true);
}

void CVirtualQX4::ToggleTeachInBeam(int k) {
  state.ToggleBeam(k, state.teachInMask);
}

void CVirtualQX4::Seed() {
  random.seed(static_cast<std::uint_fast32_t>(platform.Now().time_since_epoch().count()));
}

std::uint32_t CVirtualQX4::NextWakeUpInterval() {
  // The remainder keeps the random index inside the table, so the pace of the wake-up bytes varies
  // above a fixed base.
  return WakeUpBaseMs + WakeUpSpreadMs[random() % WakeUpSpreadMs.size()];
}

// ---- Connection ---------------------------------------------------------

bool CVirtualQX4::OpenLink() {
  // A supervision expiry during the wait would identify on a link nobody reads yet.
  platform.StopTimer(this, SupervisionTimer);
  return opener.Open(state.hostAddress, state.hostPort);
}

bool CVirtualQX4::Connect(const std::string& host, int port) {
  // Cleared first, so that a failed opening does not show the result of an earlier command. The
  // worker, the window and the empty receiver must all be in place before Identify, whose reply
  // arrives through them.
  lastCommand = {};
  ResetState(false);
  if (liveListener) liveListener->OnConnect();
  state.hostAddress = host;
  state.hostPort = std::to_string(port);
  if (link.IsOpen()) {
    link.DetachWindow();
    link.StopLink();
  }
  if (!OpenLink()) return false;
  // The name was looked up once; a reopening dials the address it gave.
  state.hostAddress = DottedText(link.PeerAddress().HostOrderAddress());
  link.StartWorker();
  link.AttachWindow(this);
  link.ResetReceiver();
  return Identify();
}

bool CVirtualQX4::Disconnect() {
  if (link.IsOpen()) {
    link.DetachWindow();
    link.StopLink();
  }
  ResetState(true);
  state.SetBeamCount(state.ShortSpanBeams());
  return true;
}

bool CVirtualQX4::Reopen() {
  // A pending switch or a supervision expiry would otherwise act on the link while it is being
  // replaced.
  CancelShortSwitch();
  platform.StopTimer(this, SupervisionTimer);
  return opener.Reopen(state.hostAddress, state.hostPort, *this);
}

void CVirtualQX4::PostLinkNotification(int) {
  pump.Notify();
}

void CVirtualQX4::PostLinkLost() {
  std::weak_ptr<int> alive = lifeToken;
  // The loss is handled later from the platform's queue, so two guards travel with it. The weak
  // token tells whether this object still exists. The generation is taken now, because one read
  // when the task runs would match even if the link had been replaced meanwhile.
  platform.Post([this, alive, generation = opener.Generation()] {
    if (!alive.expired()) OnLinkLost(generation);
  });
}

void CVirtualQX4::OnLinkLost(int generation) {
  // Ignores a report from a link already replaced and a second report of the same loss.
  if (generation != opener.Generation() || state.linkLost) return;
  platform.StopTimer(this, ReplyTimer);
  platform.StopTimer(this, SupervisionTimer);
  CancelShortSwitch();
  // The model, record and mask stay: they are what the curtain last held.
  state.linkLost = true;
  state.streaming = false;
  state.sessionState = SessionState::OffLine;
  RedrawClearingMeasures();
  // Nothing can answer any more: the pending command ends now, not after its retries.
  CloseWaitPopup();
  if (lossListener) lossListener->OnLinkLost();
}

// ---- Commands -----------------------------------------------------------

bool CVirtualQX4::SendCommand(std::uint8_t letter, const std::uint8_t* payload, int length,
                              int firstDelayMs, bool wakeUp) {
  // Transmits nothing directly: the timer and message handlers do the work while the popup below
  // blocks. The result is true when EndCommand ran before the popup closed, and false when the
  // popup was closed alone, as after the last retry or a lost link.
  lastCommand = {letter, 0, false, state.linkLost};
  if (state.linkLost) return false;
  state.wakeUp = wakeUp;
  // Without a wake-up that phase counts as done, and the first timer tick sends the frame.
  state.wakeDone = !wakeUp;
  // A refused frame would leave the previous command's frame to be sent.
  if (link.BuildFrame(letter, payload, length) < 0) return false;
  state.wakeCount = 0;
  state.sendCount = 0;
  state.replyReceived = false;
  // The timer takes an unsigned time, so a delay of -1 is raised to 0 instead of turning into
  // 4294967295 milliseconds.
  platform.StartTimer(this, ReplyTimer, static_cast<std::uint32_t>(std::max(firstDelayMs, 0)));

  WaitPopup popup(platform);
  // A command started during another's wait brings its own popup. CloseWaitPopup then reaches the
  // innermost one, and the outer pointer is put back afterwards.
  WaitPopup* outer = std::exchange(waitPopup, &popup);
  popup.Show(LoadText(StringId::WaitingForConnection));
  waitPopup = outer;
  // A wait ended from outside (an interrupt) leaves no transmission behind.
  platform.StopTimer(this, ReplyTimer);
  lastCommand.transmissions = state.sendCount;
  lastCommand.replied = state.replyReceived;
  lastCommand.linkLost = state.linkLost;
  return state.replyReceived;
}

bool CVirtualQX4::Identify() {
  Seed();
  // After a failed identification, a stored refusal means that the curtain answered with
  // unsuitable numbers; none means that no identification was evaluated.
  refusal.reset();
  return SendCommand(CmdIdentify, nullptr, 0, IdentifyFirstDelayMs, true);
}

bool CVirtualQX4::EnterConfiguration() {
  Seed();
  return SendCommand(CmdEnterConfiguration, nullptr, 0, CommandFirstDelayMs, true);
}

bool CVirtualQX4::EndConfiguration() {
  if (!SendCommand(CmdEndConfiguration, nullptr, 0, CommandFirstDelayMs, false)) return false;
  // The link is reopened when the record's baud index differs from the one last noted: 2 against 2
  // returns at once, 2 against 3 notes 3 and reopens. It is noted before the attempt, so a failed
  // reopening is not repeated by the next call.
  if (state.recordedBaudIndex == state.configRecord[RecordByte::kBaudIndex]) return true;
  state.recordedBaudIndex = state.configRecord[RecordByte::kBaudIndex];
  return Reopen();
}

bool CVirtualQX4::ReadConfiguration(bool wakeUp) {
  return SendCommand(CmdReadConfiguration, nullptr, 0, CommandFirstDelayMs, wakeUp);
}

bool CVirtualQX4::WriteConfiguration(bool wakeUp) {
  return SendCommand(CmdWriteConfiguration, state.configRecord.data(), kConfigRecordSize,
                     CommandFirstDelayMs, wakeUp);
}

bool CVirtualQX4::ReadTeachIn(bool wakeUp) {
  return SendCommand(CmdReadTeachIn, nullptr, 0, CommandFirstDelayMs, wakeUp);
}

bool CVirtualQX4::WriteTeachIn(bool wakeUp) {
  return SendCommand(CmdWriteTeachIn, state.teachInMask.data(), state.TeachInBytes(),
                     CommandFirstDelayMs, wakeUp);
}

bool CVirtualQX4::RequestData() {
  const int n = static_cast<int>(RequestDataBytes.size());
  // Goes straight to the link without reply timer or popup; a partial write counts as failure.
  return link.Write(RequestDataBytes.data(), n, kNoTimeLimit) == n;
}

void CVirtualQX4::RedrawNextTime() {
  // The data handlers compare the whole state byte, so this mark makes it differ from an incoming
  // byte without the bit, and the next message is drawn even if its values are the same.
  state.lastStateByte = static_cast<std::uint8_t>(state.lastStateByte | StateMarkBit);
}

void CVirtualQX4::CloseWaitPopup() {
  if (waitPopup) waitPopup->Close();
}

void CVirtualQX4::EndCommand() {
  // Set before the popup closes, because SendCommand reads the flag as soon as its wait returns.
  state.replyReceived = true;
  CloseWaitPopup();
}

// ---- Timers -------------------------------------------------------------

void CVirtualQX4::OnTimer(int id) {
  switch (id) {
    case ReplyTimer:
      OnReplyTimer();
      break;
    case SupervisionTimer:
      OnSupervisionTimer();
      break;
    case ShortProtocolTimer:
      OnShortProtocolTimer();
      break;
    default:
      break;
  }
}

void CVirtualQX4::OnReplyTimer() {
  platform.StopTimer(this, ReplyTimer);
  if (state.wakeUp && !state.wakeDone) {
    // The transmission limit is tested here too, since each retry starts with a new wake-up that
    // would be pointless once no frame may follow.
    if (state.wakeCount >= MaxWakeUpBytes || state.sendCount >= MaxTransmissions) {
      CloseWaitPopup();
    } else {
      ++state.wakeCount;
      platform.StartTimer(this, ReplyTimer, NextWakeUpInterval());
      link.SendWakeUp();
      // The wake-up ends when the minimum number of bytes is out and a streaming curtain has
      // paused long enough. The frame goes out on the next tick, which is already armed.
      if (state.wakeCount >= MinWakeUpBytes &&
          (!state.streaming || link.MillisecondsSinceReceive() >= WakeUpPauseMs)) {
        link.ResetReceiver();
        state.wakeDone = true;
        return;
      }
    }
  }
  // An unfinished wake-up also leaves here, and the timer armed above brings its next byte.
  if (state.replyReceived || !state.wakeDone) return;
  if (state.sendCount >= MaxTransmissions) {
    CloseWaitPopup();
  } else {
    ++state.sendCount;
    platform.StartTimer(this, ReplyTimer, ReplyWaitMs);
    link.SendFrame();
  }
  if (state.wakeUp) {
    // Makes each retry wake the curtain again: bytes, frame, wait, then bytes and frame once more,
    // until a reply comes or a limit is reached.
    state.wakeDone = false;
    state.wakeCount = 0;
  }
}

void CVirtualQX4::OnSupervisionTimer() {
  platform.StopTimer(this, SupervisionTimer);
  state.lastStateByte = static_cast<std::uint8_t>(
      ClearBits(state.lastStateByte, StateClearedOnSilence) | StateMarkBit);
  state.streaming = false;
  state.silent = state.sessionState == SessionState::OnLine;
  RedrawClearingMeasures();
  // Bytes still arrive but none made a valid message: the curtain may have
  // been replaced or restarted, so learn it again.
  if (link.MillisecondsSinceReceive() < RecentReceiveMs &&
      state.sessionState == SessionState::OnLine && state.replyReceived) {
    for (int i = 0; i < ReidentifyAttempts; ++i) {
      if (Identify()) break;
    }
    // Failed attempts leave the flag false, which would keep the next expiry from identifying
    // again. During a command's wait it is false as well, so no identification starts inside that
    // wait.
    state.replyReceived = true;
  }
}

void CVirtualQX4::RestartSupervision() {
  // What restarts it came from the curtain; its expiry marked the state byte,
  // so the next data message redraws the status box.
  state.silent = false;
  platform.StartTimer(this, SupervisionTimer, SupervisionMs);
}

// ---- Short protocol -----------------------------------------------------

void CVirtualQX4::StartShortProtocol() {
  const ConfigRecord& r = state.configRecord;
  if ((state.dipSwitches & ProgrammingModeBit) == 0 ||
      (r[RecordByte::kEnables] & RecordShortProtocolBit) == 0 ||
      r[RecordByte::kMeasure1] < FirstSingleMeasure || r[RecordByte::kMeasure2] != 0 ||
      (r[RecordByte::kOutput] & RecordAsciiBit) != 0) {
    return;
  }
  // Wide needs both a family whose largest count exceeds the narrow limit and a present count
  // beyond the short span. The choice is just noted here and takes effect when the settling time
  // is over.
  const bool wide = state.beamsPerSegment * state.maxSegments > NarrowShortProtocolMax &&
                    state.beamCount > state.ShortSpanBeams();
  pendingShortSwitch = wide ? ShortSwitch::StartWide : ShortSwitch::StartNarrow;
  platform.StartTimer(this, ShortProtocolTimer, ShortProtocolSettleMs);
}

void CVirtualQX4::StopShortProtocol() {
  // The mode is left at once; the timer armed below merely resets the receiver a second time.
  link.SetShortProtocol(false, false);
  // A blocking pause would let the reset drop the values already queued behind
  // the message that stopped the mode; without one they must go now.
  link.ResetReceiver();
  // Re-arming also cancels a start still settling: the last switch wins.
  pendingShortSwitch = ShortSwitch::Stop;
  platform.StartTimer(this, ShortProtocolTimer, ShortProtocolSettleMs);
}

void CVirtualQX4::OnShortProtocolTimer() {
  platform.StopTimer(this, ShortProtocolTimer);
  const ShortSwitch done = std::exchange(pendingShortSwitch, ShortSwitch::None);
  if (done == ShortSwitch::None) return;
  // Bytes gathered under the old form must be gone before the mode changes, or they would be read
  // in the new one.
  link.ResetReceiver();
  if (done != ShortSwitch::Stop) link.SetShortProtocol(true, done == ShortSwitch::StartWide);
}

void CVirtualQX4::CancelShortSwitch() {
  platform.StopTimer(this, ShortProtocolTimer);
  pendingShortSwitch = ShortSwitch::None;
}

// ---- Replies ------------------------------------------------------------

void CVirtualQX4::OnDeviceMessage() {
  pump.TakeTurn();
}

void CVirtualQX4::HandleMessage(const LinkMessage& m) {
  using Handler = void (CVirtualQX4::*)(const LinkMessage&);
  struct Route {
    SessionState session;
    std::string_view letters;  // empty: any letter not matched above
    Handler handle;
  };
  // clang-format off
  static constexpr Route kRoutes[] = {
      {SessionState::OffLine, "cq", &CVirtualQX4::OnIdentifyOffLine},
      {SessionState::OffLine, "", &CVirtualQX4::OnOtherOffLine},
      {SessionState::OnLine, "d", &CVirtualQX4::OnEnterReply},
      {SessionState::OnLine, "cq", &CVirtualQX4::OnIdentifyOnLine},
      {SessionState::OnLine, "i", &CVirtualQX4::OnTeachInReply},
      {SessionState::OnLine, "A", &CVirtualQX4::HandleBeamArray},
      {SessionState::OnLine, "B", &CVirtualQX4::HandleMeasure},
      {SessionState::Configuring, "g", &CVirtualQX4::OnRecordReply},
      {SessionState::Configuring, "hj", &CVirtualQX4::OnAcknowledge},
      {SessionState::Configuring, "i", &CVirtualQX4::OnTeachInReply},
      {SessionState::Configuring, "k", &CVirtualQX4::OnTextReply},
      {SessionState::Configuring, "e", &CVirtualQX4::OnEndReply},
  };
  // clang-format on
  const char letter = static_cast<char>(m.letter);
  // The first match wins, so the catch-all row must stay behind the identification row. A letter
  // without a row for the present session is dropped: "g" does nothing while online.
  for (const Route& route : kRoutes) {
    if (route.session != state.sessionState) continue;
    if (route.letters.empty() ||
        (letter != '\0' && route.letters.find(letter) != std::string_view::npos)) {
      (this->*route.handle)(m);
      return;
    }
  }
}

void CVirtualQX4::OnIdentifyOffLine(const LinkMessage& m) {
  platform.StopTimer(this, ReplyTimer);
  if (ApplyIdentification(m) == IdentifyResult::Accepted) {
    state.sessionState = SessionState::OnLine;
    RedrawClearingMeasures();
    EndCommand();
  } else {
    // Closed without the reply flag, so a refused curtain stays offline and Connect returns false.
    CloseWaitPopup();
  }
}

void CVirtualQX4::OnOtherOffLine(const LinkMessage&) {
  // Other traffic before identification shows that the curtain is already sending, which makes the
  // wake-up in OnReplyTimer wait for a pause.
  state.streaming = true;
}

void CVirtualQX4::OnEnterReply(const LinkMessage&) {
  // Data messages have no route while configuring, so a running supervision would expire for want
  // of restarts.
  platform.StopTimer(this, SupervisionTimer);
  state.silent = false;
  platform.StopTimer(this, ReplyTimer);
  state.beamDataValid = false;
  state.sessionState = SessionState::Configuring;
  state.lastStateByte =
      static_cast<std::uint8_t>(ClearBits(state.lastStateByte, StateClearedOnConfiguring) |
                                StateSetOnConfiguring | StateMarkBit);
  RedrawClearingMeasures();
  EndCommand();
}

void CVirtualQX4::OnIdentifyOnLine(const LinkMessage& m) {
  RestartSupervision();
  platform.StopTimer(this, ReplyTimer);
  switch (ApplyIdentification(m)) {
    case IdentifyResult::Accepted:
      RedrawClearingMeasures();
      StartShortProtocol();
      EndCommand();
      break;
    // A bad count still ends the command as answered, so the supervision's loop stops there, while
    // a bad segment counts as a failed attempt and lets it try again.
    case IdentifyResult::BadCount:
      EndCommand();
      break;
    case IdentifyResult::BadSegment:
      CloseWaitPopup();
      break;
  }
}

void CVirtualQX4::OnTeachInReply(const LinkMessage& m) {
  if (state.sessionState == SessionState::OnLine) RestartSupervision();
  platform.StopTimer(this, ReplyTimer);
  // The cap keeps the loop inside the mask, and a short reply fills the remaining bytes with
  // zeros.
  const int n = std::min(state.TeachInBytes(), kBeamArrayBytes);
  for (int i = 0; i < n; ++i) state.teachInMask[static_cast<std::size_t>(i)] = PayloadByte(m, i);
  if (view) view->InvalidateDrawing();
  EndCommand();
}

void CVirtualQX4::OnRecordReply(const LinkMessage& m) {
  platform.StopTimer(this, ReplyTimer);
  for (int i = 0; i < kConfigRecordSize; ++i) {
    state.configRecord[static_cast<std::size_t>(i)] = PayloadByte(m, i);
  }
  EndCommand();
}

void CVirtualQX4::OnAcknowledge(const LinkMessage&) {
  platform.StopTimer(this, ReplyTimer);
  EndCommand();
}

void CVirtualQX4::OnTextReply(const LinkMessage& m) {
  platform.StopTimer(this, ReplyTimer);
  constexpr int kTextBytes = 10;
  state.curtainText.clear();
  // The text ends at the first zero byte or after ten; since missing bytes read as zero, a reply
  // of 4 bytes gives at most 4 characters.
  for (int i = 0; i < kTextBytes && PayloadByte(m, i) != 0; ++i) {
    state.curtainText.push_back(static_cast<char>(PayloadByte(m, i)));
  }
  EndCommand();
}

void CVirtualQX4::OnEndReply(const LinkMessage&) {
  platform.StopTimer(this, ReplyTimer);
  // Returns the session to online only; EndConfiguration deals with a changed baud index once its
  // wait is over.
  state.sessionState = SessionState::OnLine;
  RedrawClearingMeasures();
  EndCommand();
}

CVirtualQX4::IdentifyResult CVirtualQX4::ApplyIdentification(const LinkMessage& m) {
  const CurtainFamily& family = *FindFamily(m.letter);  // the dispatch admits only its letters
  // A reply of the family's wide length holds the count in two bytes, low byte first: 0x2C and
  // 0x01 give 300. Later fields then move up by one, the switches to index 2 and the record to 3,
  // instead of 1 and 2.
  const int k = m.length == family.wideCountReplyLength ? 2 : 1;
  const int n = k == 2 ? static_cast<std::int16_t>(PayloadByte(m, 0) | (PayloadByte(m, 1) << 8))
                       : PayloadByte(m, 0);
  const int perSegment = family.replyNamesSegment ? PayloadByte(m, k + 8) : family.beamsPerSegment;
  // Checked before anything is set: a refused reply leaves the model as it was.
  IdentifyResult result = IdentifyResult::Accepted;
  if (family.replyNamesSegment && perSegment != family.beamsPerSegment) {
    result = IdentifyResult::BadSegment;
  } else if (!DeviceState::BeamCountFits(n, perSegment, family.maxSegments)) {
    result = IdentifyResult::BadCount;
  }
  if (result != IdentifyResult::Accepted) {
    refusal = IdentifyRefusal{m.letter, n, perSegment};
    return result;
  }

  refusal.reset();
  state.ApplyFamily(family);
  state.SetBeamCount(n);
  state.dipSwitches = PayloadByte(m, k);
  for (int i = 0; i < kConfigRecordSize; ++i) {
    state.configRecord[static_cast<std::size_t>(i)] = PayloadByte(m, k + 1 + i);
  }
  return IdentifyResult::Accepted;
}

// ---- Data messages ------------------------------------------------------

// Only a message that is handled restarts the supervision: arrays that no
// longer fit the model must let it expire and identify the curtain again.
void CVirtualQX4::HandleBeamArray(const LinkMessage& m) {
  // Set before decoding, so even an array that does not fit marks the curtain as streaming.
  state.streaming = true;
  state.beamDataValid = true;
  BeamFrame frame;
  if (!DecodeBeamArray(m, state, frame)) return;
  // The listener receives each decoded array, including those that change nothing on screen.
  if (liveListener) liveListener->OnBeamArray(state, frame.beams, platform.Now());
  RestartSupervision();
  if (link.ShortProtocolMode() != 0) StopShortProtocol();

  const auto n = static_cast<std::size_t>(frame.compareLength);
  // Must come before the mark bit is cleared below, or a redraw asked for by RedrawNextTime would
  // be lost.
  const bool unchanged =
      std::equal(frame.beams.begin(), frame.beams.begin() + static_cast<std::ptrdiff_t>(n),
                 state.beamStates.begin()) &&
      frame.state == state.lastStateByte;
  state.lastStateByte = ClearBits(state.lastStateByte, StateMarkBit);
  if (unchanged) {
    if (view) view->OnDataMessage();
    return;
  }

  std::copy_n(frame.beams.begin(), n, state.beamStates.begin());
  state.lastStateByte = frame.state;
  // Live data updates the programming mode alone; the other switches keep their values from the
  // identification.
  state.dipSwitches = static_cast<std::uint8_t>((state.dipSwitches & ~ProgrammingModeBit) |
                                                (frame.state & ProgrammingModeBit));
  if (view) view->DrawStatusBox();
  // Works on the states just copied, and must run before the field is drawn and the top and bottom
  // dark beams are shown as measures.
  UpdateDarkBeams(state);
  if (view) view->DrawBeamField();
  ShowMeasures(state.topDarkBeam, state.bottomDarkBeam);
  if (view) view->OnLiveData();
  if (view) view->OnDataMessage();
}

void CVirtualQX4::HandleMeasure(const LinkMessage& m) {
  state.streaming = true;
  // A measure message brings no beam states, so those held no longer describe the present picture.
  state.beamDataValid = false;
  MeasureRecord r;
  if (!DecodeMeasure(m, state.beamCount, r)) return;
  if (liveListener) liveListener->OnMeasures(r, MeasureCount(m), platform.Now());
  RestartSupervision();
  if (link.ShortProtocolMode() != 0 && r.code1 > 0) StopShortProtocol();

  const bool unchanged =
      r.value1 == state.measure1 && r.value2 == state.measure2 && r.state == state.lastStateByte;
  state.lastStateByte = ClearBits(state.lastStateByte, StateMarkBit);
  if (unchanged) {
    if (view) view->OnDataMessage();
    return;
  }

  state.lastStateByte = r.state;
  state.dipSwitches = static_cast<std::uint8_t>((state.dipSwitches & ~ProgrammingModeBit) |
                                                (r.state & ProgrammingModeBit));
  if (view) view->DrawStatusBox();
  UpdateDarkBeams(state);
  if (view) view->DrawBeamField();
  ShowMeasures(r.value1, r.value2);
  if (view) view->OnLiveData();
  if (view) view->OnDataMessage();
}

// ---- View ---------------------------------------------------------------

void CVirtualQX4::RedrawClearingMeasures() {
  if (view) view->DrawStatusBox();
  // Comes after the callers have changed the session and state byte, so the redrawn field matches
  // them.
  UpdateDarkBeams(state);
  if (view) view->DrawBeamField();
  ShowMeasures(0, 0);
}

void CVirtualQX4::ShowMeasures(int m1, int m2) {
  const auto show = [this](int field, int value, std::int32_t& stored) {
    if (value == stored) return;
    // A value of -1 keeps the stored one and shows it again: with 120 stored, -1 shows 120, 130 is
    // stored and shown, and 120 does nothing.
    if (value != -1) stored = value;
    if (view) view->ShowMeasureText(field, stored);
  };
  show(0, m1, state.measure1);
  show(1, m2, state.measure2);
}

void CVirtualQX4::OnBeamCountChanged() {
  // The device state reports to this object as its observer, and the change is passed on if a view
  // is attached.
  if (view) view->OnBeamCountChanged();
}

void CVirtualQX4::OnStateReset() {
  if (view) view->OnStateReset();
}

}  // namespace qx4
