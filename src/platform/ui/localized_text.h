#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace karvoss {

// Writes the text of a key into the UiText on its node: when it is shown and when the language changes, and
// at no other time, so code may go on to replace the text. A value given to FillIn takes the place of the
// key's "*" every time. Without a key it does nothing.
class LocalizedText : public Component {
 public:
  std::string key;

  // The key's text in the present language.
  std::string Word() const;
  void SetKey(std::string newKey);
  void FillIn(std::string value);
  void FillIn(int64_t value) { FillIn(std::to_string(value)); }
  void Rewrite();

  void OnEnable() override;
  void OnDisable() override;

  KV_FIELDS(LocalizedText, Component, key);

 private:
  std::optional<std::string> value_;
};

}  // namespace karvoss
