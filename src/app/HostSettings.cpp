/*
 * Keeps the serial port name, baud rate and language id between runs through default-constructed
 * QSettings objects, which find their store by the organization and application names.
 * SetSettingsRoot must therefore run before the first load or save. Loading and saving share the
 * same three keys.
 */
#include "app/HostSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include "app/LanguageTable.h"
#include "device/StringTable.h"

namespace qx4 {

namespace {
const QString kSerialPort = QStringLiteral("Settings/Serial Communication/Port");
const QString kBaudRate = QStringLiteral("Settings/Serial Communication/Baud Rate");
const QString kLanguage = QStringLiteral("Settings/Language/LangID");

// An integer value as the registry gives it: the default when missing or not a number.
qint64 IntegerValue(const QSettings& settings, const QString& key, qint64 fallback) {
  bool ok = false;
  const qint64 value = settings.value(key).toLongLong(&ok);
  return ok ? value : fallback;
}
}  // namespace

void HostSettings::SetSettingsRoot() {
  QCoreApplication::setOrganizationName(QString::fromStdString(LoadText(StringId::SettingsRoot)));
  // completeBaseName drops only the last suffix, so a program file "host.v2.exe" would give
  // "host.v2".
  QCoreApplication::setApplicationName(
      QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

void HostSettings::LoadSettings(QLocale::Language systemLanguage) {
  const QSettings settings;
  serialPortName = settings.value(kSerialPort, QStringLiteral("COM1")).toString();
  baudRate = static_cast<std::int32_t>(IntegerValue(settings, kBaudRate, kBaudRates[0]));
  const std::uint16_t defaultLanguage = LanguageTable::DefaultLanguageId(systemLanguage);
  // The mask keeps the low 16 bits, so a stored 65543 (0x10007) loads as 7. Whether the id is in
  // the table is checked only when the language is selected.
  languageId =
      static_cast<std::uint16_t>(IntegerValue(settings, kLanguage, defaultLanguage) & 0xFFFF);
}

void HostSettings::SaveSettings() const {
  QSettings settings;
  settings.setValue(kSerialPort, serialPortName);
  settings.setValue(kBaudRate, baudRate);
  settings.setValue(kLanguage, languageId);
}

}  // namespace qx4
