#pragma once

#include <typeindex>

#include "platform/reflect/xml.h"
#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

namespace karvoss::Norvane::Progress {

// A component whose records live in the settings store, each as XML under "Owner+Type+field". They are loaded
// once, and written then and at every scene load, pause, resume and quit. A record that cannot be read is
// taken from the store's good copy when that holds it readable.
class ProgressBase : public Component {
 public:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void SaveAll() const;
  // A name that is no field writes nothing.
  void SaveField(std::string_view fieldName) const;
  template <class Record>
  void SaveFieldsOf() const {
    for (const StoredField& field : fields_) {
      if (field.type == typeid(Record)) Write(field);
    }
  }
  // Nothing is written until the next save.
  void ClearAllFields();

  // Where the text of a record that could not be read is kept, for whoever wants to mend it.
  static std::string KeyOfUnreadable(std::string_view key) { return fmt::format("unreadable:{}", key); }

 protected:
  // For the constructor. The record must live as long as the component.
  template <class Record>
  void Store(std::string name, Record& record) {
    fields_.push_back({.name = std::move(name),
                       .type = typeid(Record),
                       .typeName = TableOf<Record>().name,
                       .toText = [&record] { return ToXml(record); },
                       .fromText = [&record](std::string_view text) { record = FromXml<Record>(text); },
                       .clear = [&record] { record = {}; }});
  }

  // Runs once, right after loading.
  virtual void Initialize() {}

  // Restored: unreadable, and taken from the good copy. Unreadable: lost, and started afresh.
  enum class LoadResult { Missing, Loaded, Restored, Unreadable };
  LoadResult ResultOf(std::string_view fieldName) const;
  // In the order of storing.
  std::vector<std::string> FieldsLoadedAs(LoadResult result) const;

 private:
  struct StoredField {
    std::string name;
    std::type_index type;
    std::string_view typeName;
    std::function<std::string()> toText;
    std::function<void(std::string_view)> fromText;
    std::function<void()> clear;
    LoadResult result = LoadResult::Missing;
  };

  std::string FullTypeName(const StoredField& field) const;
  std::string KeyOf(const StoredField& field) const;
  LoadResult Load(const StoredField& field) const;
  static bool TakeFromGoodCopy(const StoredField& field, const std::string& key, std::string_view damaged);
  void Write(const StoredField& field) const;
  void OnSceneLoaded(const std::string& scene, LoadMode mode);

  std::vector<StoredField> fields_;
};

}  // namespace karvoss::Norvane::Progress
