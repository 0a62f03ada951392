// The program's settings that the sequences store.
#pragma once

namespace qx4 {

class SettingsPort {
 public:
  virtual ~SettingsPort() = default;
  // Stores `baudRate` as the "Baud Rate" setting.
  virtual void SetBaudRate(int baudRate) = 0;
};

}  // namespace qx4
