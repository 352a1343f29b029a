/*
 * Keeps the loaded language in step with the player's saved choice and looks up texts in it. The
 * texts themselves live in Languages; this manager decides which language is loaded and passes
 * changes on to its own listeners. The static lookups call Instance() first, since OnCreate is
 * what loads a language.
 */
#include "core/text/man_localization_manager.h"

#include "platform/scene/search.h"
#include "platform/storage/settings.h"
#include "platform/text/format.h"
#include "platform/text/languages.h"

namespace karvoss {

Ref<MANLocalizationManager> MANLocalizationManager::Instance() {
  return PersistentInstance<MANLocalizationManager>("_localizationManager");
}

void MANLocalizationManager::OnCreate() {
  Refresh();
  // Subscribed after Refresh, so the first load is not announced through OnChangeLanguage.
  Languages::onChanged += {this, [this] { OnChangeLanguage(this); }};
}

std::string MANLocalizationManager::GetWord(std::string_view key) {
  Instance();  // Its creation loads the player's language.
  return Languages::Text(key);
}

std::string MANLocalizationManager::GetWordOrKey(std::string_view key) {
  Instance();
  const std::string& word = Languages::Text(key);
  return word.empty() ? std::string(key) : word;
}

std::string MANLocalizationManager::currentlyLanguageCode() const { return Languages::CurrentCode(); }
std::vector<std::string> MANLocalizationManager::currentlyLanguageDatabase() const {
  return Languages::Keys();
}
void MANLocalizationManager::Refresh() { Languages::Load(LoadLanguageCode()); }

// A saved code wins, then the device's exact culture, then a supported language whose English name
// contains the system language, and last "en-US". If several names match, the last one in the list
// counts.
std::string MANLocalizationManager::LoadLanguageCode() {
  if (Settings::HasKey(keyForSaving)) return Settings::GetString(keyForSaving);
  if (Languages::IsSupported(Languages::DeviceCulture())) return Languages::DeviceCulture();
  std::string code = "en-US";
  for (const Language& language : Languages::Supported()) {
    if (Contains(language.englishName, Languages::SystemLanguage())) code = language.code;
  }
  return code;
}

void MANLocalizationManager::SaveLanguageCode(const std::string& code) {
  Settings::SetString(keyForSaving, code);
}

void MANLocalizationManager::SaveNextAvailableLanguage(bool apply) {
  // A local copy, because the iterators and `next` below must refer to one and the same list.
  const std::vector<Language> languages = Languages::Supported();
  const auto loaded = std::ranges::find(languages, Languages::CurrentCode(), &Language::code);
  // Wraps around: of three languages the first leads to the second, but the last has a distance of
  // 1 to the end and leads to the first. So does a loaded code that is not in the list, with a
  // distance of 0.
  const Language& next = languages.end() - loaded > 1 ? *std::next(loaded) : languages.front();
  SaveLanguageCode(next.code);
  if (apply) Languages::Load(next.code);
}

void MANLocalizationManager::SaveNextAvailableLanguage(std::string_view language) {
  Log::Info("{}", language);
  for (const Language& supported : Languages::Supported()) {
    if (!Contains(language, supported.code)) continue;
    SaveLanguageCode(supported.code);
    Languages::Load(supported.code);
  }
}

}  // namespace karvoss
