#pragma once

#include "platform/scene/component.h"
#include "platform/text/languages.h"

namespace karvoss {

// Chooses the language at the start, remembers the player's choice and gives out texts.
class MANLocalizationManager : public Component {
 public:
  static constexpr std::string_view keyForSaving = "currentlyLanguageCode";

  static Ref<MANLocalizationManager> Instance();

  // Empty for a missing key, quietly: `karvoss-tool check` reports the texts that content, tables and the
  // CodeTexts name and that the languages lack.
  static std::string GetWord(std::string_view key);
  // The key itself when it has no text.
  static std::string GetWordOrKey(std::string_view key);
  // A key that code writes is a CodeText, or the check would not know of it.
  static std::string GetWord(const char* key) = delete;
  static std::string GetWordOrKey(const char* key) = delete;

  std::string currentlyLanguageCode() const;
  std::vector<std::string> currentlyLanguageDatabase() const;

  void Refresh();
  // The player's choice, or else the best match for the device.
  static std::string LoadLanguageCode();
  static void SaveLanguageCode(const std::string& code);
  // Chooses the language after the loaded one; without `apply` it shows from the next start.
  void SaveNextAvailableLanguage(bool apply);
  // Chooses the language whose code occurs in the text.
  void SaveNextAvailableLanguage(std::string_view language);
  // A literal would otherwise be taken for a flag.
  void SaveNextAvailableLanguage(const char* language) {
    SaveNextAvailableLanguage(std::string_view(language));
  }

  void OnCreate() override;

  // After every change of language, with this manager.
  Event<Ref<MANLocalizationManager>> OnChangeLanguage;
};

}  // namespace karvoss
