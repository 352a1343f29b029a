/*
 * Holds the texts of one language at a time and finds them by key. Lookups go through
 * CurrentTable, which loads the first language of Languages.json if none has been chosen yet, so
 * they work before Load is called. That first language is also the one to which CheckTranslations
 * holds the others, so the order in the file matters. The device's culture comes from the
 * environment unless one has been set, and does not choose the language here.
 */
#include "platform/text/languages.h"

#include <cstdlib>
#include <set>

#include "platform/log/log.h"
#include "platform/resources/content_checks.h"
#include "platform/resources/resources.h"
#include "platform/text/format.h"

namespace karvoss {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

std::optional<std::string> simulatedCulture;
// Empty until a language is loaded, which is how CurrentTable knows that it must load one.
std::string currentCode;
Table currentTable;

void AddFile(Table& table, const std::string& file) {
  const Json texts = Json::Parse(Resources::ReadText(file).value_or(""));
  for (const auto& [key, text] : texts.Members()) {
    // The first file to bring a key wins; a later text for it is dropped.
    const auto [entry, added] = table.try_emplace(key, text.AsString());
    // Areas may repeat a key, as long as they agree on its text. The check is the place to tell of it.
    if (!added && entry->second != text.AsString() && Resources::LoadsEagerly()) {
      Log::Write({LogKind::Error, fmt::format("\"{}\" is \"{}\" in another file", key, entry->second), file});
    }
  }
}

Table ReadTable(const std::string& code) {
  Table table;
  for (const std::string& path : Resources::List("Languages/" + code, ".json")) {
    // A file that fails is logged and passed over, so the others still count. Texts added from it
    // before the failure stay in the table.
    try {
      AddFile(table, path + ".json");
    } catch (const Failure& failure) {
      Log::Write({LogKind::Error, failure.what(), path + ".json"});
    }
  }
  return table;
}

void Switch(std::string_view code) {
  // An unknown code, the empty one included, falls back to the first language. Supported throws
  // rather than return an empty list, so there is one.
  currentCode = Languages::IsSupported(code) ? std::string(code) : Languages::Supported().at(0).code;
  currentTable = ReadTable(currentCode);
}

const Table& CurrentTable() {
  if (currentCode.empty()) Switch("");
  return currentTable;
}

// A text that is empty, or that is its own dotted key, was never written.
void CheckWritten(const Table& table, const std::string& code) {
  for (const auto& [key, text] : table) {
    // A key like "menu.play" is a mere name, so a text equal to it is a placeholder. A key with
    // spaces may be the wording itself and rightly equal its text.
    const bool dotted = Contains(key, ".") && !Contains(key, " ");
    if (Trim(text).empty() || (dotted && text == key))
      Log::Error("The text \"{}\" is not written in {}", key, code);
  }
}

std::vector<std::string_view>& CodeKeys() {
  // A static inside the function exists as soon as it is asked for, so a CodeText that is
  // constructed during static initialisation, in whatever order, finds the list ready.
  static std::vector<std::string_view> keys;
  return keys;
}

void CheckTranslations() {
  const std::vector<Language> languages = Languages::Supported();
  const Table original = ReadTable(languages.at(0).code);
  CheckWritten(original, languages[0].code);
  // The translations are held to the original below. Several places may declare the same key.
  for (const std::string_view key : std::set(CodeText::All().begin(), CodeText::All().end())) {
    if (!original.contains(key))
      Log::Error("The text \"{}\" that code asks for is missing in {}", key, languages[0].code);
  }
  for (const Language& language : std::span(languages).subspan(1)) {
    const Table translation = ReadTable(language.code);
    CheckWritten(translation, language.code);
    for (const auto& [key, text] : original) {
      if (!translation.contains(key)) {
        // A missing key is told once, and the comparison of the * is left out, since at() would
        // throw. A * in only one of the two matters because FillIn puts the value there: without
        // it the value would vanish from the text.
        Log::Error("The text \"{}\" is missing in {}", key, language.code);
      } else if (Contains(text, "*") != Contains(translation.at(key), "*")) {
        Log::Error("The text \"{}\" has its * in only one of {} and {}", key, languages[0].code,
                   language.code);
      }
    }
    // The loop above cannot see keys that only the translation has, so they are looked for the
    // other way round.
    for (const auto& [key, text] : translation) {
      if (!original.contains(key)) Log::Error("The text \"{}\" is missing in {}", key, languages[0].code);
    }
  }
}

KV_CONTENT_CHECK(&CheckTranslations);

}  // namespace

// Both the object and the list keep a view, so the key's characters must outlive them, as those of
// a literal do.
CodeText::CodeText(std::string_view key) : key_(key) { CodeKeys().push_back(key); }
std::span<const std::string_view> CodeText::All() { return CodeKeys(); }

Event<> Languages::onChanged;
KV_RESETS(currentCode, currentTable, Languages::onChanged);

std::vector<Language> Languages::Supported() {
  // The file is read and parsed at each call, IsSupported and SystemLanguage included. One that
  // cannot be read counts as an empty list and so ends in the Failure below.
  const Json list = Json::Parse(Resources::ReadText("Languages.json").value_or("[]"));
  std::vector<Language> languages;
  for (const Json& entry : list.Items()) {
    languages.push_back(
        {entry.At("code").AsString(), entry.At("englishName").AsString(), entry.At("nativeName").AsString()});
  }
  if (languages.empty()) throw Failure("Languages.json names no language");
  return languages;
}

bool Languages::IsSupported(std::string_view code) {
  return std::ranges::count(Supported(), code, &Language::code) > 0;
}

void Languages::Load(std::string_view code) {
  Switch(code);
  // Listeners are called after the switch, so they already read the new texts. They are called
  // even when the language is the same as before.
  onChanged();
}

const std::string& Languages::CurrentCode() {
  // Called only so that a language is loaded and the code is not empty.
  CurrentTable();
  return currentCode;
}

const std::string& Languages::Text(std::string_view key) {
  static const std::string kNone;
  const auto entry = CurrentTable().find(key);
  // A missing key gives an empty text, which only Has tells from a text that is empty. The
  // reference points into the table, so it must not be kept across a change of language.
  return entry == currentTable.end() ? kNone : entry->second;
}

bool Languages::Has(std::string_view key) { return CurrentTable().contains(key); }

std::vector<std::string> Languages::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, text] : CurrentTable()) keys.push_back(key);
  return keys;
}

void Languages::SetDeviceCulture(std::string culture) { simulatedCulture = std::move(culture); }

std::string Languages::DeviceCulture() {
  if (simulatedCulture) return *simulatedCulture;
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // The first variable that is set and not empty decides. "de_DE.UTF-8" gives "de-DE", and of a
    // list such as "fr:en" only "fr" is kept.
    return Replace(locale.substr(0, locale.find_first_of(".@:")), "_", "-");
  }
  return "";
}

std::string Languages::SystemLanguage() {
  const std::string spoken = Split(DeviceCulture(), '-').front();
  for (const Language& language : Supported()) {
    // Only the part before the first dash is compared, so a device set to "de-AT" matches "de" or
    // "de-DE", whichever is listed first.
    if (Split(language.code, '-').front() == spoken) return language.englishName;
  }
  return "Unknown";
}

}  // namespace karvoss
