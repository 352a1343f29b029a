#pragma once

#include "platform/scene/component.h"
#include "services/windows/back_key_entry.h"

namespace karvoss {

class UiButton;
class UiText;

// Tells the player what has happened to the save that they could not see for themselves: a part that was
// mended from the good copy or lost, and writes that fail. It lies over everything, the consent question too.
class SaveNotice : public Component {
 public:
  Ref<UiText> message;
  Ref<UiButton> ok;

  // Adds a paragraph to the window, and shows it.
  static void Tell(std::string_view paragraph);
  // What the loading of the save mended and lost, by the names of the stored fields; nothing when all was
  // well.
  static void TellOfLoading(const std::vector<std::string>& restored, const std::vector<std::string>& lost);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Made hidden on first use, and kept across scenes.
  static Ref<SaveNotice> Instance();
  void Close();

  BackKeyEntry backEntry_;

  KV_FIELDS(SaveNotice, Component, message, ok);
};

}  // namespace karvoss
