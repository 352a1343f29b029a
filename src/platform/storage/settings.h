#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace karvoss {

// The profile's key-value store. Changes reach the disk by themselves within a second, and those of one
// frame always together.
class Settings {
 public:
  static bool HasKey(std::string_view key);
  static std::vector<std::string> Keys();
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  // The fallback also stands in for a value that is no whole number.
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetString(std::string_view key, std::string value);
  static void SetInt(std::string_view key, int value);
  static void Remove(std::string_view key);

  // Writes at once. False, with an error in the log, when that fails.
  static bool Flush();
};

}  // namespace karvoss
