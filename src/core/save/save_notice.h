#pragma once

#include "platform/scene/component.h"
#include "services/windows/back_key_entry.h"

namespace karvoss {

class UiButton;
class UiText;

// Tells the player what has happened to the save that they could not see for themselves: the save or a part
// of it mended from the good copy or lost, writes that fail and a good copy that cannot be kept. It lies over
// everything, the consent question too. What it says of the loading it says again at every start until the
// player has closed it.
class SaveNotice : public Component {
 public:
  Ref<UiText> message;
  Ref<UiButton> ok;

  // Adds a paragraph to the window, and shows it.
  static void Tell(std::string_view paragraph);
  // What the loading of the save mended and lost, the records by the names of their stored fields, and what
  // the store had to do to open the file; with all well, only what an earlier start told and was not closed.
  static void TellOfLoading(const std::vector<std::string>& restored, const std::vector<std::string>& lost);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Made hidden on first use, and kept across scenes.
  static Ref<SaveNotice> Instance();
  static void TellUntilClosed(const std::vector<std::string>& paragraphs);
  void Close();

  BackKeyEntry backEntry_;

  KV_FIELDS(SaveNotice, Component, message, ok);
};

}  // namespace karvoss
