/*
 * Pops up a card with a reward's name, icon and amount, and hides it when its animation ends. Both
 * ways in lead to the same display step, which restarts a card that is still showing.
 */
#include "events/daily_missions/gui_week_game_reward.h"

#include "platform/animation/animator.h"
#include "platform/text/format.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(GUIWeekGameReward);

void GUIWeekGameReward::Init(const SCRDailyMission::DailyMission& mission) {
  Show(mission.rewardType, FormatReal(mission.rewards.at(0)));
}

void GUIWeekGameReward::Init(SCRDailyMission::eTypeReward type, int showValue) {
  Show(type, std::to_string(showValue));
}

void GUIWeekGameReward::Show(SCRDailyMission::eTypeReward type, std::string amount) {
  node->SetActive(false);  // Rewinds a card that is still up, and ends its wait.
  for (const auto* list : {&rewardType, &icoReward}) {
    for (const CompleteIcoGameObject& entry : *list) entry.go->SetActive(entry.type == type);
  }
  value->text = std::move(amount);
  node->SetActive(true);
  _animationReward->SetTrigger("GetReward");
  Start(HideAfterAnimation());
}

Routine GUIWeekGameReward::HideAfterAnimation() {
  while (!_animationReward->IsInState("dailyMissions_reward")) co_await NextFrame();
  // The trigger does not change the state at once; reading the length before the reward state is
  // reached would measure the wrong animation.
  co_await RealSeconds(_animationReward->StateLength());
  node->SetActive(false);
}

}  // namespace karvoss
