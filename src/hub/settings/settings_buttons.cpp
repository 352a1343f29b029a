/*
 * Connects three separate controls of the settings to the services behind them: the reset of
 * progress, the choice of language and the consent question. Only the reset reports back, through
 * IsReset, after its work is done.
 */
#include "hub/settings/settings_buttons.h"

#include "audio/music_manager.h"
#include "core/app/global_game.h"
#include "core/save/progress_cokies.h"
#include "core/text/man_localization_manager.h"
#include "mission/level/level_builder.h"
#include "platform/ui/controls/ui_button.h"
#include "services/advert_wrapper.h"

namespace karvoss {

KV_REGISTER(GUIResetProgress, GUIButtonLanguage, GUIGdprButton);

void GUIResetProgress::OnCreate() {
  YesReset->onClick += {this, &GUIResetProgress::ClickHandlerYesReset};
  // The button for backing out is optional.
  if (NoReset) NoReset->onClick += {this, &GUIResetProgress::ClickHandlerNoReset};
}

void GUIResetProgress::ClickHandlerYesReset() {
  ProgressCokies::ResetProgress();
  MANLevelBuilder::LoadTutorial();
  MusicManager::DisableAudioEfectToFinish();
  IsReset(true);
}

void GUIResetProgress::ClickHandlerNoReset() {
  // Hides itself before the event, so that a listener can bring up another page in its place.
  node->SetActive(false);
  IsReset(false);
}

void GUIButtonLanguage::OnStart() {
  node->Get<UiButton>()->onClick +=
      {this, [this] { MANLocalizationManager::Instance()->SaveNextAvailableLanguage(language); }};
}

void GUIButtonLanguage::OnFrame() {
  // Checked every frame, so a mark also goes out when another button changes the language.
  chosenMark->SetActive(MANLocalizationManager::Instance()->currentlyLanguageCode() == language);
}

void GUIGdprButton::OnStart() {
  node->SetActive(!GlobalGame::Instance()->isNBO);
  mainButton->onClick += {this, [] { AdvertWrapper::instance()->ShowGDPR(); }};
}

}  // namespace karvoss
