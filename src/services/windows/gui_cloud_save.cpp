/*
 * Runs a dialog in two steps: the first yes only swaps window1 for window2, and the second
 * replaces the local save and loads the menu scene. A no in the second step goes back to the
 * first, and a no in the first hides the node. The flag confirming_ decides which step a click
 * belongs to.
 */
#include "services/windows/gui_cloud_save.h"

#include "core/app/man_game_manager.h"
#include "core/save/progress_cokies.h"
#include "core/text/man_localization_manager.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"
#include "services/game_wrapper.h"

namespace karvoss {
namespace {

const CodeText kLevel{"Lvl*"};  // Followed by the number, not filled in.

}  // namespace

KV_REGISTER(GUICloudSave);

void GUICloudSave::OnStart() {
  btnYes->onClick += {this, &GUICloudSave::ClickedOK};
  btnNo->onClick += {this, &GUICloudSave::ClickedNO};
}

void GUICloudSave::OnDisable() { OnClose(); }

void GUICloudSave::Show() {
  // The hub has been unloaded: the offer waits for its next start.
  if (IsDestroyed()) return;
  // Cleared only past the check above, so an offer that could not be shown stays pending.
  ProgressCokies::HasCloud = false;
  node->SetActive(true);
  // A window hidden while confirming would otherwise reopen on its second step.
  SetConfirming(false);
  coinsNumber->SetNumber(GameWrapper::loadedLevelCoins);
  levelNumber->text =
      fmt::format("{} {}", MANLocalizationManager::GetWord(kLevel), GameWrapper::countOpenLevels);
}

void GUICloudSave::SetConfirming(bool confirming) {
  confirming_ = confirming;
  window1->SetActive(!confirming);
  window2->SetActive(confirming);
}

void GUICloudSave::ClickedOK() {
  if (!confirming_) return SetConfirming(true);
  GameWrapper::ReplaceLocalSaveFromCloud();
  MANGameManager::LoadScene(MANGameManager::eScenes::CrossMenu);
}

void GUICloudSave::ClickedNO() {
  if (confirming_) return SetConfirming(false);
  node->SetActive(false);
}

}  // namespace karvoss
