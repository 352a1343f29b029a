#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/callback.h"

namespace karvoss {

struct Language {
  std::string code;  // Such as "en-US".
  std::string englishName;
  std::string nativeName;
};

// The texts of the loaded language: all files of Languages/<code>/ together. Until another is loaded, that is
// the first language of Languages.json.
class Languages {
 public:
  static std::vector<Language> Supported();
  static bool IsSupported(std::string_view code);
  // Raises `onChanged`. A code that is not supported loads the first language.
  static void Load(std::string_view code);
  static const std::string& CurrentCode();

  // Empty for a missing key.
  static const std::string& Text(std::string_view key);
  static bool Has(std::string_view key);
  static std::vector<std::string> Keys();

  // From the locale in the environment: "es-MX" for es_MX.UTF-8.
  static std::string DeviceCulture();
  // So that tests do not depend on the locale of whoever runs them. It outlasts a restart.
  static void SetDeviceCulture(std::string culture);
  // The English name of that locale's language; "Unknown" when no supported language shares it.
  static std::string SystemLanguage();

  static Event<> onChanged;
};

// The key of a text that code asks for by itself, where no content or table names it. Declare each at
// namespace scope: the content check then finds the keys that the languages lack, which the player would
// otherwise meet as empty texts.
class CodeText {
 public:
  explicit CodeText(std::string_view key);
  operator std::string_view() const { return key_; }

  static std::span<const std::string_view> All();

 private:
  std::string_view key_;
};

}  // namespace karvoss
