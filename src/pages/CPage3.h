// "TEACH-IN", the page that adds a range of beams to the TEACH-IN sections,
// clears them or inverts every beam, in place in the device's mask through the
// device view's section operations, so the drawing shows each change at once.
#pragma once

#include <QWidget>

#include "record/TeachInPageFields.h"

class QLineEdit;

namespace qx4 {

class DeviceState;
class VirtualQX4Ctrl;

class CPage3 : public QWidget {
  Q_OBJECT

 public:
  explicit CPage3(QWidget* parent = nullptr);

  // Controls to fields (each text at most 3 characters, else its message) or
  // fields to controls.
  bool UpdateData(bool saveAndValidate);
  // The device whose mask the page edits; the buttons do nothing without one.
  void SetDevice(const DeviceState& state, VirtualQX4Ctrl& view);
  QWidget* Control(int id) const;

  TeachInPageFields fields;

  static constexpr int kWidthUnits = 190;
  static constexpr int kHeightUnits = 238;
  static constexpr int kMaxBeamChars = 3;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnAdd();
  void OnClear();
  void OnInvert();
  // Whether `beam` (1-based) lies on the curtain; shows string 115 and puts
  // the focus on `edit` when not.
  bool CheckBeam(int beam, QLineEdit* edit);

  QLineEdit* fromBeam = nullptr;
  QLineEdit* toBeam = nullptr;
  const DeviceState* state = nullptr;
  VirtualQX4Ctrl* view = nullptr;
};

}  // namespace qx4
