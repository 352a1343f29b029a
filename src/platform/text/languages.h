#pragma once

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

}  // namespace karvoss
