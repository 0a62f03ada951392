/*
 * Turns two typed beam numbers into section marks on the device view. A click on Add, or Enter in
 * a field, sends the text through UpdateData into `fields`, then LeadingNumber and CheckBeam, and
 * only a pair that passes reaches MarkSections. Clear and Invert go straight to the view.
 * SetDevice has to run first, as the three handlers return while `state` is null.
 */
#include "pages/CPage3.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "controls/AccessibleText.h"
#include "controls/CGradientButton.h"
#include "controls/DialogUnits.h"
#include "device/StringTable.h"
#include "pages/PageMessage.h"
#include "record/PageIds.h"
#include "view/VirtualQX4Ctrl.h"

namespace qx4 {

using DialogUnits::Place;

namespace {

// The leading digits of a text as a number; none counts 0.
int LeadingNumber(const QString& text) {
  // "12a" gives 12; "" and "a12" give 0, which CheckBeam refuses. UpdateData admits at most three
  // characters, so the value stays at or below 999 and cannot overflow.
  int value = 0;
  for (QChar c : text) {
    if (!c.isDigit()) break;
    value = value * 10 + c.digitValue();
  }
  return value;
}

}  // namespace

CPage3::CPage3(QWidget* parent) : QWidget(parent) {
  setWindowTitle(tr("TEACH-IN"));
  setFont(DialogUnits::DialogFont());
  resize(DialogUnits::ToPixels(kWidthUnits, kHeightUnits));

  auto* group = Place(new QGroupBox(tr("Define Section"), this), 0, 5, 4, 180, 84);
  group->setAccessibleName(AccessibleText(group->title()));
  const auto beamEdit = [this](const QString& caption, int id, int y) {
    auto* label = Place(new QLabel(caption, this), 0, 16, y + 2, 50, 8);
    label->setAccessibleName(AccessibleText(caption));
    auto* edit = Place(new QLineEdit(this), id, 68, y, 30, 12);
    // The pattern also accepts an empty field. It restrains typing only: setText, as used by
    // UpdateData(false), does not ask the validator.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setMaxLength(kMaxBeamChars);
    edit->setAccessibleName(AccessibleText(caption));
    label->setBuddy(edit);
    // The page sees the field's key presses before the field does, which eventFilter needs to
    // catch Enter.
    edit->installEventFilter(this);
    return edit;
  };
  fromBeam = beamEdit(tr("From Beam :"), PageId::kFromBeam, 20);
  toBeam = beamEdit(tr("To Beam :"), PageId::kToBeam, 40);
  const auto button = [this](const QString& caption, int id, int y) {
    return Place(new CGradientButton(caption, this), id, 112, y, 62, 16);
  };
  connect(button(tr("&Add"), PageId::kAdd, 18), &QPushButton::clicked, this, &CPage3::OnAdd);
  connect(button(tr("C&lear"), PageId::kClear, 40), &QPushButton::clicked, this, &CPage3::OnClear);
  connect(button(tr("In&vert"), PageId::kInvert, 62), &QPushButton::clicked, this,
          &CPage3::OnInvert);
}

// Relies on each control's object name being its id in decimal. The fields and buttons are
// children of the page, not of the group box, so the direct search reaches them.
QWidget* CPage3::Control(int id) const {
  return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void CPage3::SetDevice(const DeviceState& deviceState, VirtualQX4Ctrl& deviceView) {
  // Neither object is owned, so both must outlive their use here. They are set together, which is
  // why the handlers test `state` alone before using `view`.
  state = &deviceState;
  view = &deviceView;
}

bool CPage3::UpdateData(bool saveAndValidate) {
  if (!saveAndValidate) {
    fromBeam->setText(QString::fromStdString(fields.fromBeam));
    toBeam->setText(QString::fromStdString(fields.toBeam));
    return true;
  }
  // From Beam is stored before To Beam is checked, so a failure at the second leaves the first
  // already updated.
  for (QLineEdit* edit : {fromBeam, toBeam}) {
    if (edit->text().size() > kMaxBeamChars) {
      ShowPageMessage(this,
                      PageText(StringId::EnterNoMoreCharacters, QString::number(kMaxBeamChars)));
      edit->setFocus(Qt::OtherFocusReason);
      return false;
    }
    (edit == fromBeam ? fields.fromBeam : fields.toBeam) = edit->text().toStdString();
  }
  return true;
}

bool CPage3::CheckBeam(int beam, QLineEdit* edit) {
  // With 16 beams, 1 and 16 pass while 0 and 17 bring the message; an empty field counts as 0.
  if (beam >= 1 && beam <= state->beamCount) return true;
  // String 115 carries "%d": the number goes in as text, the text is no format.
  QString text = PageText(StringId::SetValueBetween);
  text.replace(QStringLiteral("%d"), QString::number(state->beamCount));
  ShowPageMessage(this, text, windowTitle());
  edit->setFocus(Qt::OtherFocusReason);
  return false;
}

void CPage3::OnAdd() {
  if (state == nullptr) return;
  if (!UpdateData(true)) return;
  const int from = LeadingNumber(QString::fromStdString(fields.fromBeam));
  const int to = LeadingNumber(QString::fromStdString(fields.toBeam));
  if (!CheckBeam(from, fromBeam) || !CheckBeam(to, toBeam)) return;
  // Typed numbers start at 1, the view's at 0, and the larger goes first: 3 and 8 in either order
  // give 7 and 2.
  view->MarkSections(std::max(from, to) - 1, std::min(from, to) - 1, true, false);
  fields.fromBeam.clear();
  fields.toBeam.clear();
  UpdateData(false);
  fromBeam->setFocus(Qt::OtherFocusReason);
}

void CPage3::OnClear() {
  if (state == nullptr) return;
  view->ClearSections(true);
}

void CPage3::OnInvert() {
  if (state == nullptr) return;
  // -1 and -1 stand in place of a range, and the last flag is true where OnAdd passes false.
  view->MarkSections(-1, -1, true, true);
}

// Enter in either beam field means Add, and goes no further (to a default button).
bool CPage3::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == fromBeam || watched == toBeam) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      OnAdd();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qx4
