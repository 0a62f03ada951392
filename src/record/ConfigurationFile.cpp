/*
 * Turns a device state into the configuration file's bytes and reads such bytes back into a record
 * and a mask. Storing writes the current schema only, while loading checks tag, name, schema and
 * model in turn and copies the payload once they all pass. Numbers are put together byte by byte,
 * low byte first, so the host's byte order plays no part. The path functions at the end only edit
 * strings.
 */
#include "record/ConfigurationFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace qx4 {

namespace {
constexpr std::uint16_t kClassTag = 0xFFFF;
// Longest class name the archive accepts, plus one.
constexpr std::uint16_t kNameLimit = 64;
constexpr std::size_t kHeaderFixed = 6;  // tag, schema, name length

std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::int32_t ReadI32(std::span<const std::uint8_t> b, std::size_t at) {
  const std::uint32_t u =
      static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
      (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
  return static_cast<std::int32_t>(u);
}

// Copies what the file holds of a block of `size` bytes at `at` over the
// start of `target`; returns the offset after the whole block.
std::size_t ReadBlock(std::span<const std::uint8_t> file, std::size_t at, std::uint8_t* target,
                      std::size_t size) {
  // An offset at or past the end copies nothing and target keeps what it held. In a 24-byte file
  // with the 7-byte record at 21, three bytes are copied and 28 is returned, so the mask read that
  // follows does nothing.
  if (at < file.size()) {
    const std::size_t n = std::min(size, file.size() - at);
    std::memcpy(target, file.data() + at, n);
  }
  return at + size;
}

std::size_t NamePartStart(const std::string& path) {
  const std::size_t sep = path.find_last_of("/\\");
  return sep == std::string::npos ? 0 : sep + 1;
}
}  // namespace

ConfigFileBytes StoreConfiguration(const DeviceState& state) {
  ConfigFileBytes out{};
  const std::size_t nameLength = std::strlen(kConfigFileClassName);
  std::size_t at = 0;
  // Appends without a bounds check, so all the parts together must fit kConfigFileSize. The 6
  // fixed bytes and the 11-character name put beamsPerSegment at offset 17 and the record at 21.
  auto put = [&out, &at](std::uint8_t b) { out[at++] = b; };
  put(0xFF);
  put(0xFF);
  put(static_cast<std::uint8_t>(kConfigFileSchema));
  put(0);
  put(static_cast<std::uint8_t>(nameLength));
  put(0);
  for (std::size_t i = 0; i < nameLength; ++i)
    put(static_cast<std::uint8_t>(kConfigFileClassName[i]));
  const auto bps = static_cast<std::uint32_t>(state.beamsPerSegment);
  for (int shift = 0; shift < 32; shift += 8) put(static_cast<std::uint8_t>(bps >> shift));
  for (std::uint8_t b : state.configRecord) put(b);
  for (std::uint8_t b : state.teachInMask) put(b);
  return out;
}

ConfigFileStatus LoadConfiguration(std::span<const std::uint8_t> file, const DeviceState& model,
                                   ConfigRecord& record, BeamArray& mask) {
  if (file.size() < 2) return ConfigFileStatus::CutShort;
  // Tested before the full header length, so a three-byte file with another tag gives BadTag, not
  // CutShort.
  if (ReadU16(file, 0) != kClassTag) return ConfigFileStatus::BadTag;
  if (file.size() < kHeaderFixed) return ConfigFileStatus::CutShort;
  const std::uint16_t schema = ReadU16(file, 2);
  const std::uint16_t nameLength = ReadU16(file, 4);
  if (nameLength >= kNameLimit) return ConfigFileStatus::BadClassName;
  // Has to pass before the view below is formed over nameLength bytes of the file.
  if (file.size() < kHeaderFixed + nameLength) return ConfigFileStatus::CutShort;
  const std::string_view name(reinterpret_cast<const char*>(file.data() + kHeaderFixed),
                              nameLength);
  if (name != kConfigFileClassName) return ConfigFileStatus::BadClassName;
  if (schema < 1 || schema > 4) return ConfigFileStatus::BadSchema;

  std::size_t at = kHeaderFixed + nameLength;
  std::size_t maskBytes = kBeamArrayBytes;
  if (schema <= 2) {
    // The old schemas predate the other families and hold no beamsPerSegment.
    if (&model.Family() != &kDefaultFamily) return ConfigFileStatus::ModelMismatch;
    if (schema == 1) {
      // Schema 1 supplies at most this many mask bytes; the rest of the mask keeps its content.
      maskBytes = std::min<std::size_t>(
          kShortSpanSegments * static_cast<std::size_t>(model.BytesPerSegment()), kBeamArrayBytes);
    }
  } else {
    if (file.size() < at + 4) return ConfigFileStatus::CutShort;
    if (ReadI32(file, at) != model.beamsPerSegment) return ConfigFileStatus::ModelMismatch;
    at += 4;
  }
  // No refusal may come after this point, since the blocks go straight into the caller's record
  // and mask.
  at = ReadBlock(file, at, record.data(), record.size());
  ReadBlock(file, at, mask.data(), maskBytes);
  return ConfigFileStatus::Loaded;
}

namespace {

constexpr const char* kConfigFileExtension = ".QX4";

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // toupper is undefined for negative values other than EOF, hence the casts.
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string ConfigFileName(const std::string& chosenPath) {
  const std::size_t nameStart = NamePartStart(chosenPath);
  const std::size_t dot = chosenPath.find_last_of('.');
  std::string stem = chosenPath;
  // A dot in a folder name is no extension: in "a.b/file" the dot is at 1 and the name starts at
  // 4, giving "a.b/file.QX4".
  if (dot != std::string::npos && dot >= nameStart) {
    // ".qx4" in any letter case is kept: on a case-sensitive file system it
    // names the file the user chose, which ".QX4" would not.
    if (EqualsIgnoringCase(chosenPath.substr(dot), kConfigFileExtension)) return chosenPath;
    stem.erase(dot);
  }
  return stem + kConfigFileExtension;
}

std::string ConfigFileFolder(const std::string& chosenPath) {
  const std::size_t sep = chosenPath.find_last_of("/\\");
  return sep == std::string::npos ? std::string(".") : chosenPath.substr(0, sep);
}

}  // namespace qx4
