#include "device/LinkOpener.h"

#include <memory>
#include <thread>
#include <utility>

#include "device/DeviceConstants.h"
#include "device/StringTable.h"

namespace qx4 {

namespace {
constexpr int kPauseTimer = 1;
}  // namespace

LinkOpener::LinkOpener(Platform& ui, LinkEngine& l) : platform(ui), link(l) {}

LinkOpener::~LinkOpener() {
  platform.StopTimers(this);
}

bool LinkOpener::Open(const std::string& host, const std::string& port) {
  // The shared state outlives a wait that returns early.
  struct Attempt {
    ModalWait wait;
    std::atomic<bool> cancelled{false};
    bool ok = false;
  };
  auto attempt = std::make_shared<Attempt>();
  // The user may give up a connect that hangs; it gives up by itself after kConnectBoundMs.
  attempt->wait.AllowCancel(LoadText(StringId::Cancel));
  Platform* ui = &platform;
  std::thread connector([this, attempt, ui, host, port] {
    // A name is looked up here, off the user-interface thread; none is this machine's.
    attempt->ok =
        link.OpenClient(host.empty() ? nullptr : host.c_str(), port.c_str(), attempt->cancelled);
    ui->Post([attempt, ui] { ui->CloseModal(attempt->wait); });
  });
  platform.RunModal(attempt->wait, LoadText(StringId::WaitingForConnection));
  cancelled = attempt->wait.Cancelled();
  // The wait ends before the connect only when it was interrupted.
  attempt->cancelled.store(true);
  connector.join();
  if (attempt->ok) ++generation;
  return attempt->ok;
}

bool LinkOpener::Reopen(const std::string& host, const std::string& port,
                        LinkNotifyTarget& window) {
  for (int attempt = 0; attempt < device::ReopenAttempts; ++attempt) {
    link.DetachWindow();
    link.StopLink();
    if (attempt > 0) Pause(device::ReopenRetryMs);
    if (!Open(host, port)) continue;
    link.StartWorker();
    // An adapter still holding the old connection closes the new one at once.
    Pause(device::ReopenSettleMs);
    if (link.IsWorkerRunning()) {
      link.AttachWindow(&window);
      return true;
    }
  }
  link.DetachWindow();
  link.StopLink();
  return false;
}

void LinkOpener::Pause(std::uint32_t ms) {
  ModalWait wait;
  ModalWait* outer = std::exchange(pauseWait, &wait);
  platform.StartTimer(this, kPauseTimer, ms);
  platform.RunModal(wait, LoadText(StringId::WaitingForConnection));
  platform.StopTimer(this, kPauseTimer);
  pauseWait = outer;
}

void LinkOpener::OnTimer(int) {
  platform.StopTimer(this, kPauseTimer);
  if (pauseWait) platform.CloseModal(*pauseWait);
}

}  // namespace qx4
