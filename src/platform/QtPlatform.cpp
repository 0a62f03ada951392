#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <functional>
#include <new>
#include <utility>

namespace qx4 {

namespace {

// The popup shown while a command waits for its reply: no caption, one
// centred text, and the wait cursor over it. A wait the user may end has a
// button for it, and Escape ends it too; any other ignores Escape.
class WaitPopupWindow : public QDialog {
 public:
  WaitPopupWindow(QWidget* parent, const QString& text, const QString& cancelCaption,
                  std::function<void()> cancel)
      : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), onCancel(std::move(cancel)) {
    setObjectName("waitPopup");
    setModal(true);
    setCursor(Qt::WaitCursor);
    setAccessibleName(text);
    auto* label = new QLabel(text, this);
    label->setObjectName("waitText");
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(label);
    if (cancelCaption.isEmpty()) {
      // 200 x 22 dialog units of an 8-point font.
      setFixedSize(300, 36);
      return;
    }
    auto* button = new QPushButton(cancelCaption, this);
    button->setObjectName("waitCancel");
    button->setAccessibleName(QString(cancelCaption).remove(QLatin1Char('&')));
    button->setCursor(Qt::ArrowCursor);
    connect(button, &QPushButton::clicked, this, [this] { reject(); });
    layout->addWidget(button, 0, Qt::AlignCenter);
    setFixedSize(300, 36 + button->sizeHint().height() + layout->spacing());
    button->setFocus(Qt::OtherFocusReason);
  }

 protected:
  void reject() override {
    if (onCancel) onCancel();
  }

 private:
  std::function<void()> onCancel;
};

// Qt deletes a posted event once it is delivered; this one hands its memory
// back to a small pool instead, so that a wake-up allocates nothing once the
// first few have run.
class WakeupEvent : public QEvent {
 public:
  WakeupEvent() : QEvent(Type()) {}
  static QEvent::Type Type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

  static void* operator new(std::size_t size) {
    {
      std::lock_guard guard(poolLock);
      if (pool != nullptr) return std::exchange(pool, pool->next);
    }
    return ::operator new(std::max(size, sizeof(FreeBlock)));
  }
  static void operator delete(void* block) noexcept {
    std::lock_guard guard(poolLock);
    pool = new (block) FreeBlock{pool};
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static inline std::mutex poolLock;
  static inline FreeBlock* pool = nullptr;
};

}  // namespace

QtPlatform::QtPlatform(QWidget* parent)
    : popupParent(parent), uiThread(std::this_thread::get_id()) {}

QtPlatform::~QtPlatform() = default;

void QtPlatform::Post(std::function<void()> call) {
  QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void QtPlatform::StartTimer(TimerClient* owner, int id, std::uint32_t ms) {
  Timer& t = timers[{owner, id}];
  if (!t.timer) {
    t.timer = std::make_unique<QTimer>();
    t.timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(t.timer.get(), &QTimer::timeout, this,
                     [this, owner, id] { OnQtTimeout(owner, id); });
  }
  t.intervalMs = ms;
  t.due = Now() + std::chrono::milliseconds(ms);
  if (t.timer->isActive() && t.armedFor <= t.due) return;
  t.armedFor = t.due;
  t.timer->start(static_cast<int>(ms));
}

void QtPlatform::OnQtTimeout(TimerClient* owner, int id) {
  const auto it = timers.find({owner, id});
  if (it == timers.end()) return;
  Timer& t = it->second;
  const auto now = Now();
  if (now < t.due) {
    // Restarted since it was armed: wait for the rest.
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(t.due - now);
    t.armedFor = t.due;
    t.timer->start(static_cast<int>(rest.count()));
    return;
  }
  t.due = now + std::chrono::milliseconds(t.intervalMs);
  t.armedFor = t.due;
  if (t.timer->interval() != static_cast<int>(t.intervalMs)) {
    t.timer->start(static_cast<int>(t.intervalMs));
  }
  owner->OnTimer(id);
}

void QtPlatform::StopTimer(TimerClient* owner, int id) {
  const auto it = timers.find({owner, id});
  if (it != timers.end()) it->second.timer->stop();
}

void QtPlatform::StopTimers(TimerClient* owner) {
  for (auto it = timers.begin(); it != timers.end();) {
    if (it->first.first == owner) {
      it = timers.erase(it);
    } else {
      ++it;
    }
  }
}

void QtPlatform::PostWakeup(Wakeup& target) {
  {
    std::lock_guard guard(wakeupLock);
    wakeups.push_back(&target);
    if (std::exchange(wakeupEventQueued, true)) return;
  }
  QCoreApplication::postEvent(this, new WakeupEvent);
}

void QtPlatform::CancelWakeup(Wakeup& target) {
  std::lock_guard guard(wakeupLock);
  std::erase(wakeups, &target);
  std::erase(running, &target);
  ForgetWakeup(target);
}

bool QtPlatform::event(QEvent* e) {
  if (e->type() != WakeupEvent::Type()) return QObject::event(e);
  {
    std::lock_guard guard(wakeupLock);
    wakeupEventQueued = false;
    // Appended, not swapped: a nested loop may deliver this while an outer one runs.
    running.insert(running.end(), wakeups.begin(), wakeups.end());
    wakeups.clear();
  }
  // One run each; what they ask for meanwhile comes with the next event, so
  // the timers get their turn in between.
  for (;;) {
    Wakeup* target = nullptr;
    {
      std::lock_guard guard(wakeupLock);
      if (running.empty()) break;
      target = running.front();
      running.erase(running.begin());
    }
    RunWakeup(*target);
  }
  return true;
}

void QtPlatform::ShowModal(ModalWait& wait, const std::string& text) {
  std::function<void()> cancel;
  if (!wait.CancelCaption().empty()) cancel = [&wait] { CancelModal(wait); };
  WaitPopupWindow popup(popupParent, QString::fromStdString(text),
                        QString::fromStdString(wait.CancelCaption()), std::move(cancel));
  popup.show();
  QEventLoop loop;
  while (!wait.IsClosed()) loop.processEvents(QEventLoop::WaitForMoreEvents);
  popup.hide();
  // The popup took the activation; without a window manager to give it back,
  // the window's keyboard shortcuts would stay dead.
  if (popupParent) popupParent->window()->activateWindow();
}

void QtPlatform::WakeModal(ModalWait&) {
  // An empty posted call wakes a nested loop waiting for events.
  QMetaObject::invokeMethod(
      this, [] {}, Qt::QueuedConnection);
}

}  // namespace qx4
