// A new, empty folder under the system's temporary folder.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace qx4::test {

inline std::filesystem::path MakeTempFolder(const std::string& prefix) {
  std::random_device seed;
  std::mt19937 next(seed());
  for (;;) {
    const auto folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(next()));
    if (std::filesystem::create_directory(folder)) return folder;
  }
}

}  // namespace qx4::test
