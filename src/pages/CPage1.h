// "Remote Prog.", the page of the configuration record: one control per field
// of RemoteProgFields, the rules that keep the choices consistent, and the
// delay validation of the field exchange.
#pragma once

#include <QIcon>
#include <QWidget>

#include "record/RemoteProgFields.h"

class QCheckBox;
class QLineEdit;

namespace qx4 {

class CGradientButton;
class CUnavailableItemComboBox;

class CPage1 : public QWidget {
  Q_OBJECT

 public:
  explicit CPage1(QWidget* parent = nullptr);

  // Controls to fields (validating the delay; false after its message) or
  // fields to controls, followed by the six rules.
  bool UpdateData(bool saveAndValidate);
  // The control of a PageId of this page, for the enabling rules.
  QWidget* Control(int id) const;

  bool ShortProtocolAllowed() const;
  bool OutputHoldAllowed() const;
  bool HardwareAllowed() const;
  bool StopToggleAllowed() const;

  RemoteProgFields fields;

  static constexpr int kWidthUnits = 190;
  static constexpr int kHeightUnits = 263;

 signals:
  // "Res&tore" (PageId::kRestore) and "&Request" (PageId::kRequest): handled by the main window.
  void RestoreClicked();
  void RequestClicked();

 private:
  void CreateControls();
  void ApplyShortProtocolRule();
  void ApplyOutputHoldRule();
  void ApplyHardwareRule();
  void ApplyStopToggleRule();
  void UpdateMeasure1Items();
  void UpdateMeasure2Items();
  // One reader and one writer for each kind of field, of the control its binding names.
  // A reader fails after the message of a value the field cannot take.
  bool ReadField(const FieldBinding& b);
  void WriteField(const FieldBinding& b);
  // The delay edit's text, RemoteProgFields::kMinDelay to kMaxDelay, into `field`;
  // shows the message and fails otherwise.
  bool ReadDelay(QLineEdit* delay, int& field);

  void OnMeasure1Changed();
  void OnMeasure2Changed();
  void OnTransmissionClicked();
  void OnOutputHoldClicked();
  void OnHardwareClicked();
  void OnStopToggleClicked();

  // The controls the rules act on; the field exchange finds every control by its id.
  QCheckBox* hardware = nullptr;
  QCheckBox* shortProtocol = nullptr;
  CUnavailableItemComboBox* measure1 = nullptr;
  CUnavailableItemComboBox* measure2 = nullptr;
  QCheckBox* outputHold = nullptr;
  CGradientButton* stopToggle = nullptr;
  // Made once: the style keeps a disabled button's icon drawn under the icon's
  // key, and a new icon at each rule pass would add a picture every time.
  const QIcon stoppedIcon;
  const QIcon runningIcon;
};

}  // namespace qx4
