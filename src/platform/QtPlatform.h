// The platform layer of the program: posted calls and timers on the Qt event
// loop of the user-interface thread, and the wait popup as a small modal
// window with its own nested event loop.
#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <thread>
#include <utility>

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

  void Post(std::function<void()> call) override;
  void StartTimer(TimerClient* owner, int id, std::uint32_t ms) override;
  void StopTimer(TimerClient* owner, int id) override;
  void StopTimers(TimerClient* owner) override;
  Clock::time_point Now() const override { return Clock::now(); }

 protected:
  void ShowModal(ModalWait& wait, const std::string& text) override;
  void WakeModal(ModalWait& wait) override;
  bool OnUiThread() const override { return std::this_thread::get_id() == uiThread; }

 private:
  QWidget* popupParent;
  std::thread::id uiThread;
  std::map<std::pair<TimerClient*, int>, std::unique_ptr<QTimer>> timers;
};

}  // namespace qx4
