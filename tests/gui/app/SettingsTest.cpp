// The per-user settings: where they live, their defaults, and what a stored
// value that is missing, not a number or too large gives.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include "app/HostSettings.h"

namespace qx4 {
namespace {

class SettingsTest : public testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }
  void TearDown() override { QSettings().clear(); }
  static void Store(const QString& key, const QVariant& value) { QSettings().setValue(key, value); }
};

TEST_F(SettingsTest, LiveUnderTheMakersRootAndTheProgramFilesName) {
  EXPECT_EQ(QCoreApplication::organizationName(), "MORVANE");
  EXPECT_EQ(QCoreApplication::applicationName(),
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

TEST_F(SettingsTest, MissingValuesGiveTheDefaultsAndTheSystemsLanguage) {
  const struct {
    QLocale::Language system;
    std::uint16_t languageId;
  } cases[] = {
      {QLocale::German, 7},   {QLocale::English, 9},     {QLocale::Spanish, 10},
      {QLocale::French, 12},  {QLocale::Italian, 16},    {QLocale::Portuguese, 9},
      {QLocale::Japanese, 9}, {QLocale::AnyLanguage, 9},
  };
  for (const auto& c : cases) {
    HostSettings s;
    s.LoadSettings(c.system);
    EXPECT_EQ(s.serialPortName, "COM1");
    EXPECT_EQ(s.baudRate, 9600);
    EXPECT_EQ(s.languageId, c.languageId) << QLocale::languageToString(c.system).toStdString();
  }
}

TEST_F(SettingsTest, StoredValuesComeBackAndAreWrittenUnderTheirSections) {
  Store("Settings/Serial Communication/Port", "COM3");
  Store("Settings/Serial Communication/Baud Rate", 38400);
  Store("Settings/Language/LangID", 12);
  HostSettings s;
  s.LoadSettings(QLocale::German);
  EXPECT_EQ(s.serialPortName, "COM3");
  EXPECT_EQ(s.baudRate, 38400);
  EXPECT_EQ(s.languageId, 12);

  QSettings().clear();
  s.baudRate = 57600;  // as a closed connection leaves it
  s.SaveSettings();
  const QSettings stored;
  EXPECT_EQ(stored.value("Settings/Serial Communication/Port").toString(), "COM3");
  EXPECT_EQ(stored.value("Settings/Serial Communication/Baud Rate").toInt(), 57600);
  EXPECT_EQ(stored.value("Settings/Language/LangID").toInt(), 12);
}

TEST_F(SettingsTest, IntegerValuesThatAreNotNumbersGiveDefaultsAndTheLanguageKeepsSixteenBits) {
  const struct {
    QVariant stored;
    std::uint16_t languageId;
  } cases[] = {
      {"Deutsch", 16},  // not a number: the system's language
      {"", 16},         // empty: the same
      {"7", 7},         // as text, as the settings file holds it
      {65536 + 7, 7},   // only the low 16 bits are the id
      {8, 8},           // outside the table: the language selection deals with it
      {-1, 0xFFFF},
  };
  for (const auto& c : cases) {
    Store("Settings/Language/LangID", c.stored);
    Store("Settings/Serial Communication/Baud Rate", "fast");
    HostSettings s;
    s.LoadSettings(QLocale::Italian);
    EXPECT_EQ(s.languageId, c.languageId) << c.stored.toString().toStdString();
    EXPECT_EQ(s.baudRate, 9600);
  }
}

}  // namespace
}  // namespace qx4
