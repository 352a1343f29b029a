/*
 * Runs one draw from opening to payout. Init lays out the day's cards and starts Spawn, which
 * allows a tap once its animations are over; ClickChest then starts ShowReward, and that connects
 * the button leading to Take. canClick and the late binding of takeAward keep these steps in
 * order.
 */
#include "events/unwired/daily_reward.h"

#include "audio/music_manager.h"
#include "core/config/config_loader.h"
#include "core/save/daily_tasks.h"
#include "platform/animation/animator.h"
#include "platform/maths/random.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {
namespace {

constexpr float kMixSpeed = 0.8f;
constexpr float kMixPatience = 1.2f;  // Of the animation's length.

// This window tells the top bar of blueprints without their kind.
FlyIns WithPlainBlueprints(FlyIns flyIns) {
  using enum GUIShopPanel::eTypePanel;
  for (GUIShopPanel::UpAnimation& flyIn : flyIns) {
    if (flyIn.type != Coins && flyIn.type != Premium && flyIn.type != Fuel) flyIn.type = Blueprints;
  }
  return flyIns;
}

}  // namespace

KV_REGISTER(DailyReward);

void DailyReward::Init(Callback<> close) {
  node->SetActive(true);
  onClose = std::move(close);
  canClick = false;
  // Drops the handler left by an earlier opening, which would otherwise run Take again.
  takeAward->onClick.Clear();
  shuffleRewards.clear();
  for (const int index : ProgressCokies::Daily().allRewards) {
    const SCRDailyRewards::RewardType& row = ConfigLoader::DailyRewards()->rewards.at(index);
    // The size before the insertion is the new card's index, so card 0 goes to slot 0.
    const Ref<Node> slot = contents.at(shuffleRewards.size());
    shuffleRewards.emplace_back(row.name, row.count).ShowInSlot(slot);
  }
  Start(Spawn());
  BindChests(chestsButtons, {this, &DailyReward::ClickChest});
}

Routine DailyReward::Spawn() {
  co_await PlayThrough(animChests, "Spawn");
  animMixCards->node->SetActive(true);
  animMixCards->Play("CardMixAnimation");
  animMixCards->speed = kMixSpeed;
  co_await RealSeconds(kMixPatience * animMixCards->StateLength());
  animMixCards->node->SetActive(false);
  canClick = true;
}

void DailyReward::ClickChest(int chest) {
  // The first tap clears the flag, so further taps do nothing until the next Init.
  if (!std::exchange(canClick, false)) return;
  MusicManager::SetOpenBox();
  Start(ShowReward(chest));
}

// The card that was shown above the tapped chest is never the prize.
Routine DailyReward::ShowReward(int chest) {
  takeAward->node->SetActive(false);
  const std::string opening = ChoiceState(chest);
  shuffleRewards.erase(shuffleRewards.begin() + chest);
  // If chest 1 of three was tapped, cards 0 and 2 remain at positions 0 and 1, and winReward
  // counts in this shortened list.
  winReward = Random::Range(0, static_cast<int>(shuffleRewards.size()));
  shuffleRewards[winReward].ShowAsPrize(ItemObj, Rewards);
  co_await PlayThrough(animChests, opening);
  co_await RevealCard(CardObj, animTakeReward);
  takeAward->onClick += {this, &DailyReward::Take};
}

void DailyReward::Take() {
  MusicManager::SetButtonMusic();
  animTakeReward->SetTrigger("TakeReward");
  // The prize is granted before the window closes, and its fly-ins start after onClose.
  const FlyIns flyIns = WithPlainBlueprints(shuffleRewards[winReward].Grant());
  node->SetActive(false);
  onClose();
  PlayFlyIns(flyIns);
}

}  // namespace karvoss
