/*
 * Keeps a UiText in step with a key of the language tables. Enabling, a new key, a new value and a
 * change of language all lead to Rewrite, which does the writing. A content check reports unknown
 * keys in templates, hidden labels included.
 */
#include "platform/ui/localized_text.h"

#include "platform/resources/content_checks.h"
#include "platform/text/format.h"
#include "platform/text/languages.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

void CheckKeys(Ref<Node> root, const std::string& file) {
  for (const Ref<LocalizedText>& label : root->GetAllInChildren<LocalizedText>(Hidden::Include)) {
    if (!label->key.empty() && !Languages::Has(label->key)) {
      Log::Error("{}: {}: there is no text \"{}\"", file, label->node->Path(), label->key);
    }
  }
}

KV_CONTENT_CHECK(&CheckKeys);

}  // namespace

KV_REGISTER(LocalizedText);

std::string LocalizedText::Word() const { return Languages::Text(key); }

// The value from an earlier FillIn is kept and goes into the new key's text too.
void LocalizedText::SetKey(std::string newKey) {
  key = std::move(newKey);
  Rewrite();
}

void LocalizedText::Rewrite() {
  if (key.empty()) return;
  // A key that code picks at run time escapes the check, so a missing one is told of here.
  if (!Languages::Has(key)) Log::Error("{}: there is no text \"{}\"", node->Path(), key);
  node->Get<UiText>()->text = value_ ? karvoss::FillIn(Word(), *value_) : Word();
}

void LocalizedText::FillIn(std::string value) {
  value_ = std::move(value);
  Rewrite();
}

void LocalizedText::OnEnable() {
  // The language may have changed while the component was disabled and not subscribed, so the text
  // is written anew.
  Rewrite();
  Languages::onChanged += {this, &LocalizedText::Rewrite};
}

void LocalizedText::OnDisable() { Languages::onChanged -= {this, &LocalizedText::Rewrite}; }

}  // namespace karvoss
