// The per-user settings the main window carries from one run to the next,
// under the settings root and application name that start-up sets.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

#include "device/ConfigRecord.h"

namespace qx4 {

class HostSettings {
 public:
  // Sets the root ("MORVANE") and the program file's name as application name.
  static void SetSettingsRoot();

  // Reads every value; a missing or non-numeric value gives its default, and
  // the default language follows the system's primary language.
  void LoadSettings(QLocale::Language systemLanguage);
  // Write failures are not reported.
  void SaveSettings() const;

  QString serialPortName = QStringLiteral("COM1");
  std::int32_t baudRate = kBaudRates[0];
  std::uint16_t languageId = 9;
};

}  // namespace qx4
