/*
 * Runs the top bar around the shop within a mission: it redraws the balances from the save every
 * frame and plays the shortfall trigger when the shop raises noMoney. Enabling it swaps the shop's
 * back action for its own; a shop enabled later adds its action again, hence the host's own call
 * to DestroyBackClick. Leaving ends in Close, which hides both the shop and the bar.
 */
#include "garage/shop/gui_upper_bar_briefing.h"

#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "garage/shop/gui_shop_magazine.h"
#include "garage/widgets/showing.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(GUIUpperBarBriefing);

void GUIUpperBarBriefing::OnCreate() {
  back->onClick += {this, &GUIUpperBarBriefing::BackCkick};
  shop->noMoney += {this, [this] { shortfall->SetTrigger("Short"); }};
}

void GUIUpperBarBriefing::OnEnable() {
  shop->DestroyBackClick();
  AddBackAction({this, &GUIUpperBarBriefing::BackCkick});
  if (const auto bar = GUIUpperPanel::Instance()) bar->SetGarageView(false, false);
}

void GUIUpperBarBriefing::OnFrame() {
  const auto& progress = ProgressCokies::progressGame();
  coins->SetNumber(ProgressCokies::shop().money);
  premium->SetNumber(ProgressCokies::shop().premMoney);
  fuel->SetNumber(progress.CountFuel());
  // Hides the counter's parent, so whatever else sits under it goes along with the number.
  SetShown(ParentOf(fuel), !progress.InfinityFuel);
}

void GUIUpperBarBriefing::BackCkick() {
  if (BackTransition) return Close();
  MANGameManager::Transition({this, [this] {
                                // The music changes only on this path; with BackTransition set,
                                // closing leaves it as it is.
                                const bool isReviving =
                                    MANGameManager::CurrentState() == MANGameManager::eStates::Revive;
                                isReviving ? MusicManager::SetGameMusic() : MusicManager::BriefindSound();
                                Close();
                              }});
}

void GUIUpperBarBriefing::Close() {
  RemoveBackAction({this, &GUIUpperBarBriefing::BackCkick});
  shop->SetActive(false);
  UpperBar->SetActive(false);
}

}  // namespace karvoss
