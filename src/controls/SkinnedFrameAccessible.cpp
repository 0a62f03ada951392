#include "controls/SkinnedFrameAccessible.h"

#include <QPointer>

#include "controls/CSkinnedFrame.h"

namespace qx4 {

namespace {

constexpr CSkinnedFrame::CaptionButton kCaptionButtons[] = {
    CSkinnedFrame::Minimize, CSkinnedFrame::Maximize, CSkinnedFrame::Close};

// One drawn menu title (`title` >= 0) or caption button.
class DrawnItem : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  DrawnItem(CSkinnedFrame* f, int t, CSkinnedFrame::CaptionButton b)
      : frame(f), title(t), button(b) {}

  bool isValid() const override { return !frame.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return frame ? frame->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return frame ? QAccessible::queryAccessibleInterface(frame.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!frame || t != QAccessible::Name) return QString();
    return title >= 0 ? frame->MenuTitle(title) : frame->CaptionButtonName(button);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!frame) return QRect();
    const QRect local = title >= 0 ? frame->MenuTitleRect(title) : frame->CaptionButtonRect(button);
    return {frame->mapToGlobal(local.topLeft()), local.size()};
  }
  QAccessible::Role role() const override {
    return title >= 0 ? QAccessible::MenuItem : QAccessible::PushButton;
  }
  QAccessible::State state() const override { return {}; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (!frame || name != pressAction()) return;
    if (title >= 0) {
      frame->OpenMenu(title);
    } else {
      frame->PressCaptionButton(button);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<CSkinnedFrame> frame;
  int title;
  CSkinnedFrame::CaptionButton button;
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
  auto* frame = qobject_cast<CSkinnedFrame*>(object);
  return frame != nullptr ? new SkinnedFrameAccessible(frame) : nullptr;
}

}  // namespace

SkinnedFrameAccessible::SkinnedFrameAccessible(CSkinnedFrame* frame)
    : QAccessibleWidget(frame, QAccessible::Window) {}

SkinnedFrameAccessible::~SkinnedFrameAccessible() {
  for (QAccessible::Id id : drawn) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

void SkinnedFrameAccessible::Install() {
  static const bool installed = (QAccessible::installFactory(MakeInterface), true);
  (void)installed;
}

CSkinnedFrame* SkinnedFrameAccessible::Frame() const {
  return static_cast<CSkinnedFrame*>(widget());
}

int SkinnedFrameAccessible::DrawnCount() const {
  return Frame()->MenuCount() + static_cast<int>(std::size(kCaptionButtons));
}

int SkinnedFrameAccessible::childCount() const {
  return QAccessibleWidget::childCount() + DrawnCount();
}

QAccessibleInterface* SkinnedFrameAccessible::child(int index) const {
  const int widgets = QAccessibleWidget::childCount();
  if (index < widgets) return QAccessibleWidget::child(index);
  const int item = index - widgets;
  if (item < 0 || item >= DrawnCount()) return nullptr;
  if (drawn.size() < static_cast<std::size_t>(DrawnCount())) {
    drawn.resize(static_cast<std::size_t>(DrawnCount()), 0);
  }
  QAccessible::Id& id = drawn[static_cast<std::size_t>(item)];
  if (id == 0) {
    CSkinnedFrame* frame = Frame();
    const int titles = frame->MenuCount();
    auto* made = item < titles ? new DrawnItem(frame, item, CSkinnedFrame::None)
                               : new DrawnItem(frame, -1, kCaptionButtons[item - titles]);
    id = QAccessible::registerAccessibleInterface(made);
  }
  return QAccessible::accessibleInterface(id);
}

int SkinnedFrameAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i] != 0 && QAccessible::accessibleInterface(drawn[i]) == child) {
      return QAccessibleWidget::childCount() + static_cast<int>(i);
    }
  }
  return QAccessibleWidget::indexOfChild(child);
}

}  // namespace qx4
