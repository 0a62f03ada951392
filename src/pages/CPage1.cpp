/*
 * Builds the page's controls in code and copies values between them and `fields` through the
 * kRemoteProgBindings table, in which a row ties a control id to a field and a kind. A click or
 * list change first reads the controls into `fields`, then runs the rules it can affect; these
 * judge `fields`, not the widgets, and clear or bar choices that no longer fit. The stop toggle is
 * the exception: its field is flipped directly and the button only displays it. Writing goes the
 * other way, all fields to controls first, then every rule.
 */
#include "pages/CPage1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "controls/AccessibleText.h"
#include "controls/CGradientButton.h"
#include "controls/ControlResources.h"
#include "controls/DialogUnits.h"
#include "device/StringTable.h"
#include "pages/CUnavailableItemComboBox.h"
#include "pages/PageMessage.h"
#include "record/ConfigRecordRules.h"
#include "record/PageIds.h"

namespace qx4 {

using DialogUnits::Place;

namespace {

constexpr int kIconStopped = 154;
constexpr int kIconRunning = 128;

// Any value other than 1 or 2 shows as unchecked, so ReadCheck gives 0 for it afterwards.
void WriteCheck(QCheckBox* box, int value) {
  box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

int ReadCheck(const QCheckBox* box) {
  return box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
}

// An index without a button, such as -1, leaves the whole group unchecked; checkedId() then
// returns -1, so "no choice" survives a write followed by a read.
void WriteRadio(QButtonGroup* group, int index) {
  if (QAbstractButton* button = group->button(index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group cannot uncheck its checked button.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

// An index outside the list becomes -1, no selection: with 5 entries, 4 is selected but 5 and -7
// both clear the list. Reading it back then gives -1, not the original value.
void WriteList(QComboBox* list, int index) {
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

// The group of a radio binding, whose control is the group's first button.
QButtonGroup* GroupOf(QWidget* firstButton) {
  // The control must be a button that already belongs to a group; neither the cast nor the group
  // is checked here or by the callers.
  return qobject_cast<QAbstractButton*>(firstButton)->group();
}

}  // namespace

// Apart from the delay and the stop toggle, the controls do not take their values from `fields`
// here; that needs a first UpdateData(false).
CPage1::CPage1(QWidget* parent)
    : QWidget(parent),
      stoppedIcon(ResourceIcon(kIconStopped)),
      runningIcon(ResourceIcon(kIconRunning)) {
  setWindowTitle(tr("Remote Prog."));
  setFont(DialogUnits::DialogFont());
  resize(DialogUnits::ToPixels(kWidthUnits, kHeightUnits));
  CreateControls();
}

// Every control is made a direct child of the page, even those drawn inside a group box, because
// Control searches direct children only. Labels and group boxes get id 0, as nothing looks them
// up.
void CPage1::CreateControls() {
  const auto group = [this](const QString& title, int x, int y, int w, int h) {
    auto* box = Place(new QGroupBox(title, this), 0, x, y, w, h);
    box->setAccessibleName(AccessibleText(title));
    // The box is a sibling of the controls it frames, not their parent, so it must lie beneath
    // them to leave them visible and clickable.
    box->lower();
  };
  const auto label = [this](const QString& text, int x, int y, int w, int h) {
    auto* l = Place(new QLabel(text, this), 0, x, y, w, h);
    l->setAccessibleName(AccessibleText(text));
    return l;
  };
  const auto check = [this](const QString& text, int id, int x, int y, int w, int h) {
    auto* box = Place(new QCheckBox(text, this), id, x, y, w, h);
    box->setAccessibleName(AccessibleText(text));
    return box;
  };
  const auto radio = [this](QButtonGroup* g, const QString& text, int id, int x, int y, int w,
                            int h) {
    auto* button = Place(new QRadioButton(text, this), id, x, y, w, h);
    button->setAccessibleName(AccessibleText(text));
    // The button's id is the number of buttons already in the group: 0 for the first, 1 for the
    // second and so on. That id is the value stored in the field, so changing the order of the
    // radio calls changes what a stored value means.
    g->addButton(button, static_cast<int>(g->buttons().size()));
  };
  const auto measureList = [this](const QString& name, int id, int x, int y, int w) {
    auto* list = Place(new CUnavailableItemComboBox(this), id, x, y, w, 12);
    // The names are marked for translation under "Measures" with the string table's rows.
    for (std::string_view text : kMeasureTexts) {
      // A string_view need not end in a zero, which translate() requires; the temporary string
      // supplies it and lives until the call returns.
      list->addItem(QCoreApplication::translate("Measures", std::string(text).c_str()));
    }
    // As loaded from the template: every entry unavailable until the first write marks them.
    for (int i = 0; i < kMeasureCount; ++i) list->SetItemAvailable(i, false);
    list->setAccessibleName(AccessibleText(name));
    return list;
  };

  group(tr("Transmission Enable"), 5, 4, 88, 38);
  check(tr("Software"), PageId::kSoftware, 12, 15, 70, 10);
  hardware = check(tr("Hardware"), PageId::kHardware, 12, 27, 70, 10);
  // The baud rate is exchanged with the record but never shown.
  QLabel* baudLabel = label(tr("Baud Rate :"), 12, 40, 40, 8);
  auto* baud = Place(new QComboBox(this), PageId::kBaud, 54, 38, 36, 12);
  for (int rate : kBaudRates) baud->addItem(QString::number(rate));
  baud->setAccessibleName(AccessibleText(baudLabel->text()));
  baudLabel->hide();
  baud->hide();

  group(tr("Default Conf."), 97, 4, 88, 38);
  auto* restore =
      Place(new CGradientButton(tr("Res&tore"), this), PageId::kRestore, 109, 15, 64, 18);
  // Signal to signal: the click is passed on as the page's own, and no field changes here.
  connect(restore, &QPushButton::clicked, this, &CPage1::RestoreClicked);

  group(tr("Data Packet"), 5, 45, 180, 40);
  auto* transmission = new QButtonGroup(this);
  radio(transmission, tr("Binary Transmission"), PageId::kBinary, 12, 56, 84, 10);
  radio(transmission, tr("ASCII Transmission"), PageId::kAscii, 100, 56, 80, 10);
  shortProtocol = check(tr("Short Protocol"), PageId::kShortProtocol, 12, 70, 84, 10);

  group(tr("Sending Mode"), 5, 88, 180, 58);
  auto* sendingMode = new QButtonGroup(this);
  // The ids follow the order of these four calls: cyclical 0, digital change 1, analogue change 2,
  // on request 3.
  radio(sendingMode, tr("Send Cyclical"), PageId::kCyclical, 12, 98, 112, 10);
  radio(sendingMode, tr("Send On Dig. Output Change"), PageId::kDigitalChange, 12, 109, 112, 10);
  radio(sendingMode, tr("Send On Ana. Output Change"), PageId::kAnalogueChange, 12, 120, 112, 10);
  radio(sendingMode, tr("Send On Request"), PageId::kOnRequest, 12, 131, 112, 10);
  auto* request =
      Place(new CGradientButton(tr("&Request"), this), PageId::kRequest, 128, 125, 50, 16);
  connect(request, &QPushButton::clicked, this, &CPage1::RequestClicked);

  group(tr("Detection Analysis - Output Mode"), 5, 149, 180, 64);
  label(tr("Detection :"), 12, 161, 60, 8);
  auto* detection = new QButtonGroup(this);
  radio(detection, tr("Normal"), PageId::kNormal, 76, 160, 48, 10);
  radio(detection, tr("TEACH-IN"), PageId::kTeachInDetection, 128, 160, 54, 10);
  label(tr("TEACH-IN Mode :"), 12, 173, 62, 8);
  auto* teachInMode = new QButtonGroup(this);
  radio(teachInMode, tr("Absolute"), PageId::kAbsolute, 76, 172, 48, 10);
  radio(teachInMode, tr("Relative"), PageId::kRelative, 128, 172, 54, 10);
  label(tr("Output Mode :"), 12, 185, 62, 8);
  auto* outputMode = new QButtonGroup(this);
  radio(outputMode, tr("N. Open"), PageId::kNormallyOpen, 76, 184, 48, 10);
  radio(outputMode, tr("N. Closed"), PageId::kNormallyClosed, 128, 184, 54, 10);
  check(tr("Output\nDelayed"), PageId::kOutputDelayed, 12, 195, 52, 16);
  auto* delay = Place(new QLineEdit(this), PageId::kDelay, 76, 197, 30, 12);
  // Keeps typing to digits but sets no upper limit and lets the edit be empty; ReadDelay refuses
  // those cases.
  delay->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), delay));
  delay->setAccessibleName(tr("Output delay (ms)"));
  // The field's initial value, as after a reset.
  delay->setText(QString::number(static_cast<unsigned>(fields.delay)));
  label(tr("ms"), 109, 199, 16, 8);

  group(tr("Measurement Analysis"), 5, 216, 148, 44);
  QLabel* measure1Label = label(tr("Measure 1 :"), 12, 228, 34, 8);
  measure1 = measureList(tr("Measure 1 :"), PageId::kMeasure1, 46, 226, 72);
  measure1Label->setBuddy(measure1);
  QLabel* measure2Label = label(tr("Measure 2 :"), 12, 243, 34, 8);
  measure2 = measureList(tr("Measure 2 :"), PageId::kMeasure2, 46, 241, 72);
  measure2Label->setBuddy(measure2);
  outputHold = check(tr("Output\nHold"), PageId::kOutputHold, 121, 227, 31, 26);
  stopToggle = Place(new CGradientButton(QString(), this), PageId::kStopToggle, 157, 222, 28, 32);
  stopToggle->setIconSize(QSize(32, 32));
  stopToggle->setAccessibleName(tr("Stop Toggle"));
  // Latched while on, so that a screen reader can tell its state as the icon shows it.
  stopToggle->setCheckable(true);

  connect(measure1, &CUnavailableItemComboBox::SelectionChanged, this, &CPage1::OnMeasure1Changed);
  connect(measure2, &CUnavailableItemComboBox::SelectionChanged, this, &CPage1::OnMeasure2Changed);
  connect(transmission, &QButtonGroup::buttonClicked, this, &CPage1::OnTransmissionClicked);
  // clicked() comes from the user only, not from setChecked(), so a rule that unchecks a box does
  // not start its handler again.
  connect(outputHold, &QCheckBox::clicked, this, &CPage1::OnOutputHoldClicked);
  connect(hardware, &QCheckBox::clicked, this, &CPage1::OnHardwareClicked);
  connect(stopToggle, &QPushButton::clicked, this, &CPage1::OnStopToggleClicked);
  // Gives the button its icon now, before any field has been written to the page.
  ApplyStopToggleRule();
}

// The object name of a control is its id in decimal. An unknown id gives null, which ReadField and
// WriteField do not test for, so a new binding needs its control created as well.
QWidget* CPage1::Control(int id) const {
  return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

// Reading stops at the first refused value: fields bound before it already hold their new values,
// those after it keep the old ones. Writing cannot fail.
bool CPage1::UpdateData(bool saveAndValidate) {
  for (const FieldBinding& b : kRemoteProgBindings) {
    if (saveAndValidate) {
      if (!ReadField(b)) return false;
    } else {
      WriteField(b);
    }
  }
  if (saveAndValidate) return true;
  // The rules wait until all fields are written, since each compares several of them. They see the
  // fields as loaded: with hardware and outputHold both 1, each rules out the other and both boxes
  // end up unchecked.
  UpdateMeasure1Items();
  UpdateMeasure2Items();
  ApplyShortProtocolRule();
  ApplyOutputHoldRule();
  ApplyHardwareRule();
  ApplyStopToggleRule();
  return true;
}

bool CPage1::ReadField(const FieldBinding& b) {
  QWidget* control = Control(b.controlId);
  int& field = fields.*b.field;
  switch (b.kind) {
    case FieldKind::Check:
      field = ReadCheck(qobject_cast<QCheckBox*>(control));
      break;
    case FieldKind::Toggle:
      break;  // its button flips the field itself
    case FieldKind::Radio:
    case FieldKind::SendingMode:
      // -1 when no button of the group is checked.
      field = GroupOf(control)->checkedId();
      break;
    case FieldKind::Selection:
      field = qobject_cast<QComboBox*>(control)->currentIndex();
      break;
    case FieldKind::Integer:
      return ReadDelay(qobject_cast<QLineEdit*>(control), field);
  }
  return true;
}

void CPage1::WriteField(const FieldBinding& b) {
  QWidget* control = Control(b.controlId);
  const int field = fields.*b.field;
  switch (b.kind) {
    case FieldKind::Check:
      WriteCheck(qobject_cast<QCheckBox*>(control), field);
      break;
    case FieldKind::Toggle:
      break;  // shown by ApplyStopToggleRule
    case FieldKind::Radio:
    case FieldKind::SendingMode:
      WriteRadio(GroupOf(control), field);
      break;
    case FieldKind::Selection:
      WriteList(qobject_cast<QComboBox*>(control), field);
      break;
    case FieldKind::Integer:
      // Shown as unsigned, so a field of -1 would appear as 4294967295.
      qobject_cast<QLineEdit*>(control)->setText(QString::number(static_cast<unsigned>(field)));
      break;
  }
}

// Stores the value only when it is accepted; a refused text leaves `field` as it was. An empty
// text or 4294967296 gets the "positive integer" message, while 4294967295 still counts as an
// unsigned integer and gets the range message.
bool CPage1::ReadDelay(QLineEdit* delay, int& field) {
  const QString text = delay->text().trimmed();
  bool ok = false;
  const unsigned long long value = text.toULongLong(&ok);
  // Anything beyond 32 bits is not an unsigned integer of the field either.
  const bool isUnsigned = ok && !text.startsWith(QLatin1Char('+')) && value <= 0xFFFFFFFFull;
  QString message;
  if (!isUnsigned) {
    message = PageText(StringId::EnterPositiveInteger);
  } else if (value > static_cast<unsigned>(RemoteProgFields::kMaxDelay)) {
    message = PageText(StringId::EnterIntegerBetween, QString::number(RemoteProgFields::kMinDelay),
                       QString::number(RemoteProgFields::kMaxDelay));
  } else {
    field = static_cast<int>(value);
    return true;
  }
  ShowPageMessage(this, message);
  delay->setFocus(Qt::OtherFocusReason);
  // With the whole text selected, the next key typed replaces the refused value.
  delay->selectAll();
  return false;
}

// The comparison with >= relies on the order of the measures: kMeasureTopBeamDark and every entry
// after it qualify for Measure 1.
bool CPage1::ShortProtocolAllowed() const {
  return fields.transmission == 0 && fields.measure1 >= kMeasureTopBeamDark &&
         fields.measure2 == kMeasureNone;
}

// Output hold, hardware and the stop toggle exclude one another; this one also depends on both
// measures.
bool CPage1::OutputHoldAllowed() const {
  return fields.measure1 == kMeasureTopBeamDark && fields.measure2 == kMeasureNone &&
         fields.hardware == 0 && fields.stopToggle == 0;
}

bool CPage1::HardwareAllowed() const {
  return fields.outputHold == 0 && fields.stopToggle == 0;
}

bool CPage1::StopToggleAllowed() const {
  return fields.hardware == 0 && fields.outputHold == 0;
}

// Unchecks the box only. The field follows at the next UpdateData(true), as it does for the output
// hold and hardware rules.
void CPage1::ApplyShortProtocolRule() {
  if (!ShortProtocolAllowed()) shortProtocol->setChecked(false);
}

void CPage1::ApplyOutputHoldRule() {
  if (!OutputHoldAllowed()) outputHold->setChecked(false);
}

void CPage1::ApplyHardwareRule() {
  if (!HardwareAllowed()) hardware->setChecked(false);
}

// Corrects the field itself, since the exchange never reads the toggle from its button. Setting
// the checked state also takes back the latch a click has made when the toggle is not allowed.
void CPage1::ApplyStopToggleRule() {
  if (!StopToggleAllowed()) fields.stopToggle = 0;
  stopToggle->setIcon(fields.stopToggle == 1 ? stoppedIcon : runningIcon);
  stopToggle->setChecked(fields.stopToggle == 1);
}

// Without a selection in Measure 1 nothing is available. Otherwise "none" and the entry Measure 2
// holds are barred, so the two lists cannot offer the same measure.
void CPage1::UpdateMeasure1Items() {
  for (int i = 0; i < kMeasureCount; ++i) {
    measure1->SetItemAvailable(i,
                               fields.measure1 != -1 && i != kMeasureNone && i != fields.measure2);
  }
}

// Needs a selection in both lists. With the beam array in Measure 1 only entry 0 can remain, and
// the beam array itself is never offered here.
void CPage1::UpdateMeasure2Items() {
  for (int i = 0; i < kMeasureCount; ++i) {
    const bool unavailable = fields.measure2 == -1 || fields.measure1 == -1 ||
                             (fields.measure1 == kMeasureBeamArray && i >= 1) ||
                             i == fields.measure1 || i == kMeasureBeamArray;
    measure2->SetItemAvailable(i, !unavailable);
  }
}

// A failed read (invalid delay) does not stop a handler: the rules work with
// the fields as far as they were read.
void CPage1::OnMeasure1Changed() {
  UpdateData(true);
  // The beam array allows no second measure, so Measure 2 is reset in the fields and everything is
  // written back. That also replaces a refused delay text with the last accepted value.
  if (fields.measure1 == kMeasureBeamArray) {
    fields.measure2 = kMeasureNone;
    UpdateData(false);
  }
  // The stop toggle's rule is left out here and in OnMeasure2Changed, as it does not depend on the
  // measures.
  UpdateMeasure1Items();
  UpdateMeasure2Items();
  ApplyShortProtocolRule();
  ApplyOutputHoldRule();
  ApplyHardwareRule();
}

void CPage1::OnMeasure2Changed() {
  UpdateData(true);
  UpdateMeasure1Items();
  UpdateMeasure2Items();
  ApplyShortProtocolRule();
  ApplyOutputHoldRule();
  ApplyHardwareRule();
}

void CPage1::OnTransmissionClicked() {
  UpdateData(true);
  ApplyShortProtocolRule();
}

// The box just clicked is the one that gives way: if its conditions do not hold, it is unchecked
// again and the other choices stay.
void CPage1::OnOutputHoldClicked() {
  UpdateData(true);
  ApplyOutputHoldRule();
}

// With the stop toggle on, for example, a click reads hardware as 1, HardwareAllowed fails and the
// box is cleared, while the toggle stays on.
void CPage1::OnHardwareClicked() {
  UpdateData(true);
  ApplyHardwareRule();
}

void CPage1::OnStopToggleClicked() {
  // Swaps 0 and 1, so the field must hold one of these. With hardware at 1, a click makes it 1 and
  // the rule sets it straight back to 0.
  fields.stopToggle = 1 - fields.stopToggle;
  ApplyStopToggleRule();
}

}  // namespace qx4
