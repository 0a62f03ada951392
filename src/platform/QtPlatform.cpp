#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>
#include <QVBoxLayout>

namespace qx4 {

namespace {

// The popup shown while a command waits for its reply: no caption, no buttons,
// one centred text, and the wait cursor over it.
class WaitPopupWindow : public QDialog {
 public:
  WaitPopupWindow(QWidget* parent, const QString& text)
      : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
    setCursor(Qt::WaitCursor);
    auto* label = new QLabel(text, this);
    label->setObjectName("waitText");
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(label);
    // 200 x 22 dialog units of an 8-point font.
    setFixedSize(300, 36);
  }

 protected:
  void reject() override {}  // Escape does not end a command.
};

}  // namespace

QtPlatform::QtPlatform(QWidget* parent)
    : popupParent(parent), uiThread(std::this_thread::get_id()) {}

QtPlatform::~QtPlatform() = default;

void QtPlatform::Post(std::function<void()> call) {
  QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void QtPlatform::StartTimer(TimerClient* owner, int id, std::uint32_t ms) {
  auto& timer = timers[{owner, id}];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, this, [owner, id] { owner->OnTimer(id); });
  }
  timer->start(static_cast<int>(ms));
}

void QtPlatform::StopTimer(TimerClient* owner, int id) {
  const auto it = timers.find({owner, id});
  if (it != timers.end()) it->second->stop();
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

void QtPlatform::ShowModal(ModalWait& wait, const std::string& text) {
  WaitPopupWindow popup(popupParent, QString::fromStdString(text));
  popup.show();
  QEventLoop loop;
  while (!wait.IsClosed()) loop.processEvents(QEventLoop::WaitForMoreEvents);
  popup.hide();
}

void QtPlatform::WakeModal(ModalWait&) {
  // An empty posted call wakes a nested loop waiting for events.
  QMetaObject::invokeMethod(
      this, [] {}, Qt::QueuedConnection);
}

}  // namespace qx4
