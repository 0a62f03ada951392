// The platform layer of the program: posted calls and timers on the Qt event
// loop of the user-interface thread, and the wait popup as a small modal
// window with its own nested event loop.
#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Platform.h"

class QTimer;
class QWidget;

namespace qx4 {

class QtPlatform : public QObject, public Platform {
  Q_OBJECT

 public:
  // `popupParent` is the window the wait popup is modal to (may be null).
  explicit QtPlatform(QWidget* popupParent = nullptr);
  ~QtPlatform() override;
  // For a platform made before its window.
  void SetPopupParent(QWidget* parent) { popupParent = parent; }

  void Post(std::function<void()> call) override;
  void StartTimer(TimerClient* owner, int id, std::uint32_t ms) override;
  void StopTimer(TimerClient* owner, int id) override;
  void StopTimers(TimerClient* owner) override;
  void CancelWakeup(Wakeup& target) override;
  Clock::time_point Now() const override { return Clock::now(); }

 protected:
  bool event(QEvent* e) override;
  void PostWakeup(Wakeup& target) override;
  void ShowModal(ModalWait& wait, const std::string& text) override;
  void WakeModal(ModalWait& wait) override;
  bool OnUiThread() const override { return std::this_thread::get_id() == uiThread; }

 private:
  QWidget* popupParent;
  std::thread::id uiThread;
  // A running timer started again only moves `due`; it fires at the old time,
  // and is re-armed for the rest then. Restarting a timer for every message
  // thus costs no registration with the event loop.
  struct Timer {
    std::unique_ptr<QTimer> timer;
    std::uint32_t intervalMs = 0;
    Clock::time_point due;
    Clock::time_point armedFor;
  };
  void OnQtTimeout(TimerClient* owner, int id);
  std::map<std::pair<TimerClient*, int>, Timer> timers;
  std::mutex wakeupLock;
  // Queued once each; the vectors keep their room, so queueing allocates nothing.
  std::vector<Wakeup*> wakeups;
  std::vector<Wakeup*> running;
  bool wakeupEventQueued = false;
};

}  // namespace qx4
