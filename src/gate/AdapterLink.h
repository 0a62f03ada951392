// One adapter, on the thread that runs its platform: connects and identifies
// the curtain with the main window's connect sequence, hands every data message
// on, notices a lost, silent or garbled link and tries again after a growing
// wait. It only watches: no sequence that writes to the curtain is ever run.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "device/CVirtualQX4.h"
#include "device/DeviceView.h"
#include "gate/AdapterReport.h"
#include "gate/GateLog.h"
#include "gate/GateOptions.h"
#include "gate/GateWindow.h"
#include "gate/LiveFeed.h"
#include "gate/ReconnectBackoff.h"
#include "host/HostSequences.h"
#include "host/HostWindowState.h"
#include "platform/Platform.h"

namespace qx4::gate {

class AdapterLink : public TimerClient, public DeviceView {
 public:
  // Without data for this long, the curtain is asked who it is: a quiet curtain
  // answers, a dead link does not.
  static constexpr std::uint32_t kSilenceMs = 5000;

  // `device` runs on `platform` and is this link's alone; `unit` is the adapter's
  // 0-based index; `stopping` turns a failure into the end.
  AdapterLink(Platform& platform, CVirtualQX4& device, int unit, const AdapterAddress& address,
              LiveFeed& feed, GateLog& log, const std::atomic<bool>& stopping);
  ~AdapterLink() override;
  AdapterLink(const AdapterLink&) = delete;
  AdapterLink& operator=(const AdapterLink&) = delete;

  // Reports the adapter off line and makes the first attempt at once.
  void Start();
  // Closes the link and reports the adapter off line for `reason`; no attempt follows.
  void Close(const std::string& reason);
  bool Online() const { return online; }

  void OnTimer(int id) override;

  // Device view: a redraw of the status is how the device tells of a lost link.
  void DrawStatusBox() override;
  void DrawBeamField() override {}
  void ShowMeasureText(int, int) override {}
  void InvalidateDrawing() override {}
  void OnBeamCountChanged() override {}
  void OnStateReset() override {}
  void OnDataMessage() override;

 private:
  void Attempt();
  // Looks at the link between data messages: lost, garbled, silent, or a new model.
  void Check();
  void GoOnline();
  void GoOffline(const std::string& reason);
  // Tells the feed, and the log, when the state or its reason changed.
  void Report(bool nowOnline, const std::string& reason);
  CurtainModel Model() const;

  Platform& platform;
  const int unit;
  const AdapterAddress address;
  LiveFeed& feed;
  GateLog& log;
  const std::atomic<bool>& stopping;
  CVirtualQX4& device;
  HostWindowState window;
  GateWindow ports;
  HostSequences sequences;
  ReconnectBackoff backoff;
  bool online = false;
  AdapterStatus reported;
  bool reportedOnce = false;
  Platform::Clock::time_point lastLive{};
  std::uint32_t messages = 0;
  BeamBits lastBeams;
  int lastDark = 0;
  // A posted check holds a weak reference, so none reaches a destroyed link.
  std::shared_ptr<int> lifeToken = std::make_shared<int>(0);
};

}  // namespace qx4::gate
