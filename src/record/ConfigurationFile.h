// The ".QX4" configuration file: the device's beamsPerSegment, record and
// TEACH-IN mask in the archive layout of the device object, over byte buffers
// so that the program's file dialogs and the command-line client share it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "device/DeviceState.h"

namespace qx4 {

inline constexpr int kConfigFileSize = 76;
inline constexpr std::uint16_t kConfigFileSchema = 4;
inline constexpr char kConfigFileClassName[] = "CVirtualQX4";

// Why a file was refused; every refusal leaves the device state untouched.
enum class ConfigFileStatus {
  Loaded,
  CutShort,       // ends inside the header or the beamsPerSegment field
  BadTag,         // no class description (tag other than 0xFFFF)
  BadClassName,   // name of 64 characters or more, or not "CVirtualQX4"
  BadSchema,      // schema other than 1 to 4
  ModelMismatch,  // beamsPerSegment differs, or an old schema for a curtain of another family
};

using ConfigFileBytes = std::array<std::uint8_t, kConfigFileSize>;

// Schema 4: header, beamsPerSegment, configRecord, the whole teachInMask.
ConfigFileBytes StoreConfiguration(const DeviceState& state);

// Reads schemas 1 to 4 for the model of `model` into `record` and `mask`. The
// payload is read as far as the file goes; what is missing keeps its previous
// content. A refusal leaves both untouched.
ConfigFileStatus LoadConfiguration(std::span<const std::uint8_t> file, const DeviceState& model,
                                   ConfigRecord& record, BeamArray& mask);

// The file a chosen name stands for: its extension, if any, replaced by ".QX4",
// except that ".qx4" in any letter case is kept. Both '/' and '\\' separate folders.
std::string ConfigFileName(const std::string& chosenPath);
// The folder of a chosen path (without the last separator), "." when it has none.
std::string ConfigFileFolder(const std::string& chosenPath);

}  // namespace qx4
