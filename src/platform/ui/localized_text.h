#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Writes the text of a key into the UiText on its node: when it is shown and when the language changes, and
// at no other time, so code may go on to fill in or replace the text. Without a key it does nothing.
class LocalizedText : public Component {
 public:
  std::string key;

  // The key's text in the present language.
  std::string Word() const;
  void SetKey(std::string newKey);
  void Rewrite();

  void OnEnable() override;
  void OnDisable() override;

  KV_FIELDS(LocalizedText, Component, key);
};

}  // namespace karvoss
