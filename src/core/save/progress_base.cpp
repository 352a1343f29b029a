/*
 * Moves registered records between memory and the settings store. OnCreate loads them, subscribes
 * to scene loads, lets the subclass initialise and writes everything back. Each field carries its
 * own conversion functions, so loading and writing need not know the record types. A parsing error
 * does not stop the loading; it ends up in the field's result, which the subclass can ask for.
 */
#include "core/save/progress_base.h"

#include "core/helpers/find.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "platform/storage/settings_store.h"

namespace karvoss::Norvane::Progress {

void ProgressBase::OnCreate() {
  // All fields come before Initialize, which may compare the results of several.
  for (StoredField& field : fields_) field.result = Load(field);
  // First, so that the game is still saved when a part of the initialisation fails.
  Scenes::onLoaded += {this, &ProgressBase::OnSceneLoaded};
  Initialize();
  SaveAll();
}

void ProgressBase::OnSceneLoaded(const std::string&, LoadMode) { SaveAll(); }

// No further frame may come to write the store.
void ProgressBase::OnPause(bool) {
  SaveAll();
  Settings::Flush();
}

void ProgressBase::OnQuit() { OnPause(true); }

void ProgressBase::SaveAll() const {
  for (const StoredField& field : fields_) Write(field);
}

void ProgressBase::SaveField(std::string_view fieldName) const {
  if (const Found<const StoredField> field = FindBy(fields_, &StoredField::name, fieldName)) Write(*field);
}

void ProgressBase::ClearAllFields() {
  for (const StoredField& field : fields_) field.clear();
}

ProgressBase::LoadResult ProgressBase::ResultOf(std::string_view fieldName) const {
  // Only for names passed to Store: unlike SaveField, this has no branch for an unknown one.
  return FindBy(fields_, &StoredField::name, fieldName)->result;
}

std::vector<std::string> ProgressBase::FieldsLoadedAs(LoadResult result) const {
  std::vector<std::string> names;
  for (const StoredField& field : fields_) {
    if (field.result == result) names.push_back(field.name);
  }
  return names;
}

std::string ProgressBase::FullTypeName(const StoredField& field) const {
  return fmt::format("{}+{}", ClassName(), field.typeName);
}

// Renaming the class, the record type or the field changes the key; the old text is then not found
// and Load reports Missing.
std::string ProgressBase::KeyOf(const StoredField& field) const {
  return fmt::format("{}+{}", FullTypeName(field), field.name);
}

ProgressBase::LoadResult ProgressBase::Load(const StoredField& field) const {
  const std::string key = KeyOf(field);
  if (!Settings::HasKey(key)) return LoadResult::Missing;
  const std::string text = Settings::GetString(key);
  try {
    // The record is assigned only after the whole text has been parsed, so a failure leaves it at
    // its defaults.
    field.fromText(text);
    return LoadResult::Loaded;
  } catch (const std::exception& error) {
    Log::Error("Deserialization save error {} \n details {} \n Type {}", error.what(), text,
               FullTypeName(field));
    Log::Error("error read save {} error {}", field.name, error.what());
    // Kept under a key of its own, because the SaveAll that ends OnCreate overwrites the record's
    // key.
    Settings::SetString(KeyOfUnreadable(key), text);
    // Before the next write mends the file, and the good copy with it.
    Profile::Store().KeepDamagedCopy();
    return TakeFromGoodCopy(field, key, text) ? LoadResult::Restored : LoadResult::Unreadable;
  }
}

bool ProgressBase::TakeFromGoodCopy(const StoredField& field, const std::string& key,
                                    std::string_view damaged) {
  const std::optional<std::string> spare = Profile::Store().FromGoodCopy(key);
  // A spare equal to the damaged text would fail in the same way, so it is not parsed again.
  if (!spare || *spare == damaged) return false;
  try {
    field.fromText(*spare);
  } catch (const std::exception& error) {
    Log::Warning("The good copy of {} cannot be read either: {}", key, error.what());
    return false;
  }
  Log::Warning("{} was taken from the good copy of the save.", key);
  return true;
}

void ProgressBase::Write(const StoredField& field) const {
  Settings::SetString(KeyOf(field), field.toText());
}

}  // namespace karvoss::Norvane::Progress
